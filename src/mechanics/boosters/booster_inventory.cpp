/*
 * Boosters are counted in the save document, one key per kind, and no count is cached here. A
 * spend takes from the count first and turns to coins only when there is none left; the purchases
 * counted then pick the next price. The starting counts are granted once per save. Spending,
 * setting and the round's start each save before raising `OnChanged`, so a listener that reads
 * back sees the new state.
 */
#include "mechanics/boosters/booster_inventory.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "engine/base/format.hpp"
#include "engine/base/math.hpp"

namespace hexfold::mechanics {
namespace {

constexpr std::string_view kInitializedKey = "boosters_v1_inited";
constexpr std::array kAllTypes{BoosterType::Undo, BoosterType::RemoveOne, BoosterType::RemoveAllOfType,
                               BoosterType::RemoveFiveRandom, BoosterType::UpgradeSelected};

// Both keys hold the enumerator's number, so reordering `BoosterType` would hand saved counts to
// other kinds.
std::string CountKey(BoosterType type) { return Format("booster_{0}", static_cast<int>(type)); }
std::string PurchasesKey(BoosterType type) { return Format("booster_coin_buys_{0}", static_cast<int>(type)); }

// The list must not be empty.
template <class T>
const T& NearestTo(const std::vector<T>& list, int index) {
  return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

}  // namespace

const BoosterInventoryConfig& BoosterInventoryConfigSet::Active() const {
  // Static, because the constructor keeps a reference to the result. A null variant falls back to
  // it as well.
  static const BoosterInventoryConfig kEmpty;
  const auto* active = Variants.empty() ? nullptr : NearestTo(Variants, ActiveVariant).get();
  return active != nullptr ? *active : kEmpty;
}

BoosterInventory::BoosterInventory(SaveManager& save, meta::ICurrencyService& currency,
                                   const BoosterInventoryConfigSet& configs, IEventManager& events)
    : _save(save), _currency(currency), _config(configs.Active()) {
  events.AddEventListeners(CustomEventType::Start, this, &BoosterInventory::OnRoundStart);
}

void BoosterInventory::Initialize() {
  if (_save.GetValue<bool>(kInitializedKey)) return;
  for (const BoosterEntry& entry : _config.Entries) {
    if (entry.InitialCount > 0) _save.SetValue(CountKey(entry.Type), entry.InitialCount);
  }
  // Set after the grants and saved together with them; from then on a count spent down to zero is
  // not granted again.
  _save.SetValue(kInitializedKey, true);
  _save.Save();
}

int BoosterInventory::GetCount(BoosterType type) const { return _save.GetValue<int>(CountKey(type)); }

int BoosterInventory::GetPurchases(BoosterType type) const { return _save.GetValue<int>(PurchasesKey(type)); }

int BoosterInventory::GetCoinCost(BoosterType type) const {
  const auto entry = std::ranges::find(_config.Entries, type, &BoosterEntry::Type);
  // 0 stands for "not sold for coins", and `TrySpend` refuses on it.
  if (entry == _config.Entries.end() || entry->CoinCosts.empty()) return 0;
  // With prices 50, 75, 100, no purchases give 50, one gives 75, two or more give 100.
  return NearestTo(entry->CoinCosts, GetPurchases(type));
}

void BoosterInventory::Add(BoosterType type, int amount) {
  if (amount <= 0) return;
  // Before `Set`, whose save and signal then cover the price reset too.
  _save.SetValue(PurchasesKey(type), 0);
  Set(type, SaturatingAdd(GetCount(type), amount));
}

void BoosterInventory::Set(BoosterType type, int count) {
  count = std::max(count, 0);
  _save.SetValue(CountKey(type), count);
  _save.Save();
  OnChanged.Raise(type, count);
}

bool BoosterInventory::TrySpend(BoosterType type) {
  if (const int count = GetCount(type); count > 0) {
    Set(type, count - 1);
    return true;
  }
  const int price = GetCoinCost(type);
  if (price <= 0 || !_currency.TrySpend(CurrencyType::Coins, price)) return false;
  _save.SetValue(PurchasesKey(type), SaturatingAdd(GetPurchases(type), 1));
  _save.Save();
  // The count stays at zero, but the next price may have moved, so listeners are told all the
  // same.
  OnChanged.Raise(type, 0);
  return true;
}

void BoosterInventory::OnRoundStart() {
  // All kinds are reset and saved before the first listener hears of any. A kind missing from
  // `kAllTypes` would carry its raised price into the next round.
  for (const BoosterType type : kAllTypes) _save.SetValue(PurchasesKey(type), 0);
  _save.Save();
  for (const BoosterType type : kAllTypes) OnChanged.Raise(type, GetCount(type));
}

}  // namespace hexfold::mechanics
