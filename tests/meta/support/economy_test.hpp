/*
 * Gives economy tests a fixed starting time and short ways to move the clock, read the coins and
 * write a saved energy pool.
 */
#pragma once

#include <gmock/gmock.h>

#include "meta/economy/energy_service.hpp"
#include "support/platform_test.hpp"

namespace hexfold::meta {

// A loaded save with a wallet and an energy pool on it. The pool is not yet initialized.
class EconomyTest : public PlatformTest {
 protected:
  explicit EconomyTest(ContentFiles files = {}) : PlatformTest(files, ShippedContent::With) {
    const Task<> loading = _save.InitializeAsync();
    while (!loading.IsDone()) RunFrames(1);
    loading.Result();
    // Loading takes a varying number of frames, so the clock is set only after it.
    _platform.Clock().Set(ManualClock::kDefaultMilliseconds);
  }

  std::int64_t Now() { return _platform.Clock().UtcMilliseconds() / 1000; }
  void PassSeconds(std::int64_t seconds) { _platform.Clock().Advance(seconds * 1000); }
  int Coins() const { return _currency.Get(CurrencyType::Coins); }

  void SaveEnergy(int count, std::int64_t secondsAgo) {
    // Written straight into the save, so it must come before _energy.Initialize() to be the pool
    // that is loaded.
    _save.SetValue("energy_current", count);
    _save.SetValue("energy_timestamp", Now() - secondsAgo);
  }

  EventManager _events;
  AssetProvider _assets;
  ApplicationLifecycleManager _lifecycle;
  // Members are built in this order, each from those above it.
  SaveManager _save{_assets, _lifecycle};
  EnergyConfig _energyConfig;
  EnergyCostConfig _costs;
  CurrencyService _currency{_save, _events};
  EnergyService _energy{_energyConfig, _costs, _save, _currency, _events};
};

}  // namespace hexfold::meta
