#pragma once

#include <map>
#include <string>

#include "engine/base/describe.hpp"
#include "engine/objects/signal.hpp"
#include "engine/tasks/task.hpp"

namespace hexfold::meta {

BOOST_DEFINE_ENUM_CLASS(PurchaseFailureReason, Unknown, StoreNotInitialized, ProductNotAvailable, UserCancelled,
                        PaymentDeclined, NetworkError, DuplicateTransaction, ValidationFailed)

struct PurchaseData {
  std::string ProductId;
  std::string TransactionId;
};

struct PurchaseFailedData {
  std::string ProductId;
  PurchaseFailureReason Reason = PurchaseFailureReason::Unknown;
  std::string Message;
};

// The store that takes the player's money.
class IIAPService {
 public:
  // The price text of a product that the store does not know.
  static constexpr const char* kNoPrice = "—";

  virtual ~IIAPService() = default;

  virtual bool IsInitialized() const = 0;
  virtual Task<> InitializeAsync() = 0;
  virtual std::string GetPriceString(const std::string& productId) const = 0;
  // The outcome comes through the two signals, possibly before this returns.
  virtual void Purchase(const std::string& productId) = 0;

  Signal<const PurchaseData&> OnPurchaseCompleted;
  Signal<const PurchaseFailedData&> OnPurchaseFailed;
};

BOOST_DEFINE_ENUM_CLASS(StubPurchaseResult, Success, Fail, UserCancelled, Pending)

// The simulated store: it charges nothing and answers every purchase with `NextResult`.
class IAPServiceStub final : public IIAPService, public Object {
 public:
  bool IsInitialized() const override { return _isInitialized; }
  Task<> InitializeAsync() override;
  std::string GetPriceString(const std::string& productId) const override;
  void Purchase(const std::string& productId) override { PurchaseAsync(productId).Forget(); }

  void RegisterPrice(const std::string& productId, const std::string& priceText) { _prices[productId] = priceText; }

  StubPurchaseResult NextResult = StubPurchaseResult::Success;
  float SimulatedDelay = 0;

 private:
  Task<> PurchaseAsync(std::string productId);

  std::map<std::string, std::string> _prices;
  bool _isInitialized = false;
};

}  // namespace hexfold::meta
