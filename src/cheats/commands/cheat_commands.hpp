#pragma once

#include "meta/economy/currency_service.hpp"
#include "meta/economy/energy_service.hpp"

// Commands to call from a debugger. They answer in the log.
namespace hexfold::cheats::CheatCommands {

// Both must be `Object`s: the commands hold them weakly.
void Register(meta::ICurrencyService& currency, meta::IEnergyService& energy);

void AddCoins(int amount);
void SetCoins(int amount);
void FillEnergy();
void AddEnergy(int amount);
void SpendEnergy(int amount);
void EnergyInfo();
void Wallet();
void TestNotification(int delaySec);

}  // namespace hexfold::cheats::CheatCommands
