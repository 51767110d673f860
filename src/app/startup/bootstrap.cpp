/*
 * Runs the start-up steps strictly one after another, each awaited or finished before the next
 * begins. An exception in one skips the rest and reaches `StartupNotice::Watch`, which logs and
 * shows it.
 */
#include "app/startup/bootstrap.hpp"

#include "app/startup/startup_notice.hpp"
#include "cheats/commands/cheat_commands.hpp"
#include "foundation/save/save_manager.hpp"
#include "foundation/states/state_machine.hpp"
#include "meta/economy/booster_inventory.hpp"
#include "meta/store/offer_service.hpp"

namespace hexfold::app {

void Bootstrap::OnStarted() { StartupNotice::Watch(RunAsync()).Forget(); }

Task<> Bootstrap::RunAsync() {
  const Services& services = *_services;
  auto& save = services.Get<SaveManager>();
  // Connected before the save is read, so that a value found unreadable during the reading is
  // already shown.
  save.ValueUnreadable.Add(this, StartupNotice::Show);
  co_await save.InitializeAsync();
  // Needs the save to be loaded, because the first-start mark is read from it.
  GrantStarterKitIfNeeded();
  services.Get<meta::IEnergyService>().Initialize();
  services.Get<meta::IBoosterInventory>().Initialize();
  co_await services.Get<meta::IIAPService>().InitializeAsync();
  services.Get<meta::IOfferService>().Initialize();
  cheats::CheatCommands::Register(services.Get<meta::ICurrencyService>(), services.Get<meta::IEnergyService>());
  co_await services.Get<IStateMachine>().ChangeState<LoaderState>();
}

void Bootstrap::GrantStarterKitIfNeeded() const {
  auto& save = _services->Get<SaveManager>();
  // On later starts the mark is set, so the coins are granted once.
  if (!save.IsFirstStart()) return;
  // The mark goes first, so that the coins' save writes both, or neither.
  save.SetFirstStart();
  _services->Get<meta::ICurrencyService>().Add(CurrencyType::Coins, _services->Get<meta::EnergyConfig>().StarterCoins);
}

}  // namespace hexfold::app
