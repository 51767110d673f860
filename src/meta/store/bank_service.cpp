/*
 * Sells one product at a time. `Purchase` remembers the product and asks the store; the store's
 * completed or failed signal then takes it back through `TakePending`, credits it or passes on the
 * reason, and tells the listeners. The config and the services are held by reference and must
 * outlive this.
 */
#include "meta/store/bank_service.hpp"

#include <utility>

#include "engine/base/log.hpp"

namespace hexfold::meta {

BankService::BankService(const BankConfig& config, IIAPService& store, ICurrencyService& currency,
                         IEnergyService& energy)
    : _config(config), _store(store), _currency(currency), _energy(energy) {
  // The simulated store has no prices of its own, so it is given the fallback ones; another kind
  // of store is left alone.
  if (auto* simulated = dynamic_cast<IAPServiceStub*>(&store)) {
    for (const BankProduct& product : config.Products) {
      simulated->RegisterPrice(product->ProductId, product->FallbackPrice);
    }
  }
  store.OnPurchaseCompleted.Add(this, &BankService::OnStoreCompleted);
  store.OnPurchaseFailed.Add(this, &BankService::OnStoreFailed);
}

std::string BankService::GetPriceString(const BankProductConfig& product) const {
  const std::string price = _store.IsInitialized() ? _store.GetPriceString(product.ProductId) : "";
  // The store's price counts only if it is initialized and gives something other than an empty
  // text or its mark for no price.
  return price.empty() || price == IIAPService::kNoPrice ? product.FallbackPrice : price;
}

void BankService::Purchase(BankProduct product) {
  if (!product) {
    Log::Warning("[BankService] Purchase called with null product.");
  } else if (_pendingProduct) {
    Log::Warning("[BankService] Purchase already in progress.");
  } else {
    // Remembered before the store is called, since the store may answer within the call and
    // `TakePending` would then find nothing to match.
    _pendingProduct = product;
    _store.Purchase(product->ProductId);
  }
}

void BankService::OnStoreCompleted(const PurchaseData& purchase) {
  const BankProduct product = TakePending(purchase.ProductId);
  if (!product) return;

  Credit(product->CurrencyType, product->Amount, _currency, _energy);
  Log::Info("[BankService] Purchase success: {0} → +{1} {2}", product->ProductId, product->Amount,
            product->CurrencyType);
  OnPurchaseSuccess.Raise(product);
}

void BankService::OnStoreFailed(const PurchaseFailedData& failure) {
  const BankProduct product = TakePending(failure.ProductId);
  if (!product) return;

  const std::string reason = Format("{0}: {1}", failure.Reason, failure.Message);
  Log::Warning("[BankService] Purchase failed: {0} — {1}", product->ProductId, reason);
  OnPurchaseFailed.Raise(product, reason);
}

// Gives the pending product only for its own id, and empties the slot in the same step. A repeated
// signal therefore finds nothing and credits nothing, and a listener may start the next purchase
// from within the outcome signal.
BankProduct BankService::TakePending(const std::string& productId) {
  if (!_pendingProduct || _pendingProduct->ProductId != productId) return nullptr;
  return std::exchange(_pendingProduct, nullptr);
}

void Credit(CurrencyType type, int amount, ICurrencyService& currency, IEnergyService& energy) {
  if (type == CurrencyType::Energy) {
    energy.Add(amount);
  } else {
    currency.Add(type, amount);
  }
}

}  // namespace hexfold::meta
