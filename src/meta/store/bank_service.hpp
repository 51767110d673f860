#pragma once

#include <string>
#include <vector>

#include "engine/objects/signal.hpp"
#include "meta/economy/currency_service.hpp"
#include "meta/economy/energy_service.hpp"
#include "meta/store/bank_config.hpp"
#include "meta/store/iap_service.hpp"

namespace hexfold::meta {

// The shop: sells products through the store, one at a time, and credits what was bought.
class IBankService {
 public:
  virtual ~IBankService() = default;

  virtual const std::vector<BankProduct>& GetProducts() const = 0;
  virtual std::string GetPriceString(const BankProductConfig& product) const = 0;
  // The outcome comes through the two signals, possibly before this returns.
  virtual void Purchase(BankProduct product) = 0;

  // Raised once the product is credited.
  Signal<const BankProduct&> OnPurchaseSuccess;
  // The product and the reason.
  Signal<const BankProduct&, const std::string&> OnPurchaseFailed;
};

class BankService final : public IBankService, public Object {
 public:
  BankService(const BankConfig& config, IIAPService& store, ICurrencyService& currency, IEnergyService& energy);

  const std::vector<BankProduct>& GetProducts() const override { return _config.Products; }
  std::string GetPriceString(const BankProductConfig& product) const override;
  void Purchase(BankProduct product) override;

 private:
  void OnStoreCompleted(const PurchaseData& purchase);
  void OnStoreFailed(const PurchaseFailedData& failure);
  BankProduct TakePending(const std::string& productId);

  const BankConfig& _config;
  IIAPService& _store;
  ICurrencyService& _currency;
  IEnergyService& _energy;
  BankProduct _pendingProduct;
};

// Credits something bought. Energy goes to the pool that rounds are paid from; nothing reads a balance of that name.
void Credit(CurrencyType type, int amount, ICurrencyService& currency, IEnergyService& energy);

}  // namespace hexfold::meta
