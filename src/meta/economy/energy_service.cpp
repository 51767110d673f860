/*
 * Holds the energy pool in memory and mirrors it to the save. Spending, additions, refills and
 * regeneration that alters the count go through Change, which stores and saves before it notifies.
 * Initialize loads the pool and catches up on elapsed time, and from then on Tick does the
 * catching up.
 */
#include "meta/economy/energy_service.hpp"

#include "engine/base/math.hpp"
#include "engine/tasks/waits.hpp"
#include "foundation/clock/time_service.hpp"

namespace hexfold::meta {
namespace {

constexpr const char* kCountKey = "energy_current";
constexpr const char* kTimestampKey = "energy_timestamp";

}  // namespace

void EnergyService::Initialize() {
  if (_initialized.IsDone()) return;

  _pool = {.Count = _save.GetValue<int>(kCountKey), .Timestamp = _save.GetValue<std::int64_t>(kTimestampKey)};
  // A pool spent down to 0 still carries its timestamp, so it is not taken for a first run.
  if (const bool isFirstRun = _pool == EnergyPool{}; isFirstRun) {
    _pool = {.Count = _config.StarterEnergy, .Timestamp = TimeService::UtcNowUnixSeconds()};
    Save();
  }
  Regenerate();
  _initialized.SetResult();
}

// Keeping an old timestamp on a full pool would undo the spending: with 300-second intervals, one
// 1,000 seconds old would count as 3 intervals at the next tick.
bool EnergyService::TrySpend(int amount) {
  if (!HasEnough(amount)) return false;
  // A full pool has no interval running; one begins now.
  Change({.Count = Saturate(std::int64_t{_pool.Count} - amount),
          .Timestamp = IsFull() ? TimeService::UtcNowUnixSeconds() : _pool.Timestamp});
  return true;
}

void EnergyService::Add(int amount) {
  if (amount > 0) Change({.Count = SaturatingAdd(_pool.Count, amount), .Timestamp = _pool.Timestamp});
}

bool EnergyService::TryBuyRefill() {
  // A full pool is refused before any coins are taken.
  if (IsFull() || !_currency.TrySpend(CurrencyType::Coins, _costs.RefillCostCoins)) return false;
  Change({.Count = Max(), .Timestamp = _pool.Timestamp});
  return true;
}

int EnergyService::SecondsUntilNextRegen() const {
  return meta::SecondsUntilNextRegen(_pool, _config, TimeService::UtcNowUnixSeconds());
}

int EnergyService::SecondsUntilAmount(int target) const {
  return meta::SecondsUntilAmount(_pool, _config, TimeService::UtcNowUnixSeconds(), target);
}

void EnergyService::Tick() {
  if (_initialized.IsDone()) Regenerate();
}

void EnergyService::Regenerate() {
  // For example, 2 of 5 units at timestamp 1,000, with 300-second intervals, become 4 at 1,700;
  // the timestamp moves to 1,600 and 100 seconds carry over.
  const EnergyPool regenerated = Regenerated(_pool, _config, TimeService::UtcNowUnixSeconds());
  if (regenerated.Count != _pool.Count) {
    Change(regenerated);
  } else if (regenerated != _pool) {
    // Only the timestamp was taken back: the count that listeners know still holds.
    _pool = regenerated;
    Save();
  }
}

void EnergyService::Change(EnergyPool pool) {
  _pool = pool;
  Save();
  OnEnergyChanged.Raise(_pool.Count);
  // The amount is sent as 0, so bus listeners learn the new count but not the size of the change.
  _events.DispatchEvent(CustomEventType::ChangeEnergy, ChangeCurrencyEvent{CurrencyType::Energy, 0, _pool.Count});
}

void EnergyService::Save() {
  _save.SetValue(kCountKey, _pool.Count);
  _save.SetValue(kTimestampKey, _pool.Timestamp);
  _save.Save();
}

Task<> EnergyTickEntryPoint::RunAsync() {
  while (true) {
    co_await Delay(1);
    RunGuarded("The energy tick", [this] { _energy.Tick(); });
  }
}

}  // namespace hexfold::meta
