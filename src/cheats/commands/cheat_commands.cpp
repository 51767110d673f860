/*
 * Changes coins and energy through the registered services and logs the outcome. `Register` has to
 * come first: until then, and again once a service has been destroyed, its commands log a warning
 * and change nothing. `TestNotification` needs neither service.
 */
#include "cheats/commands/cheat_commands.hpp"

#include "cheats/commands/cheat_steps.hpp"
#include "engine/objects/ref.hpp"

namespace hexfold::cheats::CheatCommands {
namespace {

Ref<meta::ICurrencyService> gCurrency;
Ref<meta::IEnergyService> gEnergy;

template <class Service>
bool IsRegistered(const Ref<Service>& service) {
  if (!service) Log::Warning("[Cheat] Services not registered");
  return static_cast<bool>(service);
}

// Reads `gEnergy` without a test, so callers must have checked it.
std::string EnergyText() { return Format("{0}/{1}", gEnergy->Current(), gEnergy->Max()); }

}  // namespace

void Register(meta::ICurrencyService& currency, meta::IEnergyService& energy) {
  gCurrency = &currency;
  gEnergy = &energy;
}

void AddCoins(int amount) {
  if (!IsRegistered(gCurrency)) return;
  gCurrency->Add(CurrencyType::Coins, amount);
  Log::Info("[Cheat] Added {0} coins. Total: {1}", amount, gCurrency->Get(CurrencyType::Coins));
}

void SetCoins(int amount) {
  if (!IsRegistered(gCurrency)) return;
  SetBalance(*gCurrency, CurrencyType::Coins, amount);
  // Reads the balance back, so the log shows what the service holds and not what was asked for.
  Log::Info("[Cheat] Coins set to {0}", gCurrency->Get(CurrencyType::Coins));
}

void FillEnergy() {
  if (!IsRegistered(gEnergy)) return;
  // The difference is taken in 64 bits so that it cannot overflow, then brought back into the
  // range of an int. With 3 of 5 energy it adds 2.
  gEnergy->Add(Saturate(std::int64_t{gEnergy->Max()} - gEnergy->Current()));
  Log::Info("[Cheat] Energy filled: {0}", EnergyText());
}

void AddEnergy(int amount) {
  if (!IsRegistered(gEnergy)) return;
  gEnergy->Add(amount);
  Log::Info("[Cheat] Energy: {0}", EnergyText());
}

void SpendEnergy(int amount) {
  if (!IsRegistered(gEnergy)) return;
  if (gEnergy->TrySpend(amount)) {
    Log::Info("[Cheat] Spent {0} energy. Remaining: {1}", amount, EnergyText());
  } else {
    Log::Info("[Cheat] Not enough energy ({0})", EnergyText());
  }
}

void EnergyInfo() {
  if (!IsRegistered(gEnergy)) return;
  Log::Info("[Cheat] Energy: {0} | Next regen in: {1}s", EnergyText(), gEnergy->SecondsUntilNextRegen());
}

// Only the currency service is required; without energy that part reads N/A.
void Wallet() {
  if (!IsRegistered(gCurrency)) return;
  Log::Info("[Cheat] Coins: {0} | Energy: {1}", gCurrency->Get(CurrencyType::Coins),
            gEnergy ? Format("{0} (regen in {1}s)", EnergyText(), gEnergy->SecondsUntilNextRegen()) : "N/A");
}

void TestNotification(int delaySec) {
  meta::MobileNotifications& notifications = meta::MobileNotifications::Current();
  // Scheduling waits for the answer about permission. The delay is captured by value, so it
  // remains valid if the answer comes after this function has returned.
  notifications.Initialize([&notifications, delaySec](bool permitted) {
    if (!permitted) {
      Log::Warning("[Cheat] Notification permission denied");
      return;
    }
    // The time in the text is that of scheduling, not of delivery.
    ScheduleTestNotification(notifications, "This is a test! Scheduled at {0:HH:mm:ss}",
                             std::chrono::seconds(delaySec));
    Log::Info("[Cheat] Notification scheduled in {0}s. Minimize the app to see it.", delaySec);
  });
}

}  // namespace hexfold::cheats::CheatCommands
