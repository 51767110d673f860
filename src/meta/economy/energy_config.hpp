#pragma once

#include "engine/base/describe.hpp"
#include "engine/content/asset.hpp"

namespace hexfold::meta {

struct EnergyConfig : Asset {
  int RegenIntervalSeconds = 300;
  // Regeneration stops here. Rewards and the starter kit may go beyond it.
  int MaxEnergy = 5;
  int StarterEnergy = 100;
  int StarterCoins = 500;

  HEXFOLD_FIELDS(EnergyConfig, RegenIntervalSeconds, MaxEnergy, StarterEnergy, StarterCoins)
};

struct EnergyCostConfig : Asset {
  int RefillCostCoins = 100;
  int EnergyPerRound = 1;

  HEXFOLD_FIELDS(EnergyCostConfig, RefillCostCoins, EnergyPerRound)
};

}  // namespace hexfold::meta
