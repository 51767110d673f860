/*
 * Stands in for a store without taking payments. A purchase waits for the simulated delay, then
 * raises the completed or the failed signal as `NextResult` says. Prices come from what was
 * registered beforehand.
 */
#include "meta/store/iap_service.hpp"

#include <fmt/format.h>

#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/tasks/waits.hpp"

namespace hexfold::meta {
namespace {

std::string NewTransactionId() {
  const std::uint64_t high = CosmeticRandom().Next();
  const std::uint64_t low = CosmeticRandom().Next();
  // Each half is padded to 16 hex digits, so an id is always "stub_" and 32 digits, even when a
  // number is small.
  return fmt::format("stub_{:016x}{:016x}", high, low);
}

}  // namespace

Task<> IAPServiceStub::InitializeAsync() {
  _isInitialized = true;
  Log::Info("[IAPServiceStub] Initialized — stub mode (no real payments).");
  return CompletedTask();
}

std::string IAPServiceStub::GetPriceString(const std::string& productId) const {
  const auto found = _prices.find(productId);
  return found != _prices.end() ? found->second : kNoPrice;
}

// The id is taken by value because the coroutine still needs it after the delay, when a caller's
// string may be gone.
Task<> IAPServiceStub::PurchaseAsync(std::string productId) {
  Log::Info("[IAPServiceStub] Purchase requested: {0} | result={1} | delay={2}s", productId, NextResult,
            SimulatedDelay);
  if (SimulatedDelay > 0) co_await Delay(SimulatedDelay);

  // Read after the wait, so a result changed during the delay is the one that counts, not the one
  // logged above.
  switch (NextResult) {
    case StubPurchaseResult::Success:
      OnPurchaseCompleted.RaiseUnguarded({productId, NewTransactionId()});
      break;
    case StubPurchaseResult::Fail:
      OnPurchaseFailed.RaiseUnguarded({productId, PurchaseFailureReason::PaymentDeclined, "Stub forced failure"});
      break;
    case StubPurchaseResult::UserCancelled:
      OnPurchaseFailed.RaiseUnguarded({productId, PurchaseFailureReason::UserCancelled, "Stub user cancel"});
      break;
    // No signal is raised, so `BankService` keeps its pending product and turns further purchases
    // away.
    case StubPurchaseResult::Pending:
      Log::Info("[IAPServiceStub] Purchase stuck in Pending — set NextResult to unblock.");
      break;
  }
}

}  // namespace hexfold::meta
