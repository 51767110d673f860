/*
 * Reads and changes balances in the save document. Add carries each change, spending included: it
 * writes, saves, then tells direct listeners and the bus, in that order.
 */
#include "meta/economy/currency_service.hpp"

#include <algorithm>

#include "engine/base/call_stack.hpp"
#include "engine/base/log.hpp"
#include "engine/base/math.hpp"

namespace hexfold::meta {
namespace {

// The key holds the enumerator's number, so renumbering a currency would point it at another
// balance.
std::string BalanceKey(CurrencyType type) { return Format("currency_{0}", static_cast<int>(type)); }

}  // namespace

int CurrencyService::Get(CurrencyType type) const { return _save.GetValue<int>(BalanceKey(type)); }

void CurrencyService::Add(CurrencyType type, int amount) {
  if (amount == 0) return;

  const int before = Get(type);
  // A balance of 30 with a change of -50 ends at 0, while the event still carries -50.
  const int after = std::max(SaturatingAdd(before, amount), 0);
  _save.SetValue(BalanceKey(type), after);
  _save.Save();
  if (LogChanges) {
    Log::Info("[CoinLog] {0} {1}{2}: {3} -> {4}\n{5}", type, amount > 0 ? "+" : "", amount, before, after, CallStack());
  }

  const ChangeCurrencyEvent change{type, amount, after};
  OnCurrencyChanged.Raise(change);
  _events.DispatchEvent(CustomEventType::ChangeCurrency, change);
}

bool CurrencyService::TrySpend(CurrencyType type, int amount) {
  if (!Has(type, amount)) return false;
  // Widening first keeps the negation from overflowing int.
  Add(type, Saturate(-std::int64_t{amount}));
  return true;
}

}  // namespace hexfold::meta
