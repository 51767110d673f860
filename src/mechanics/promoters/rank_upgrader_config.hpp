#pragma once

#include <vector>

#include "foundation/values/coords.hpp"
#include "mechanics/levels/spawn_plan.hpp"

namespace hexfold::mechanics {

struct PresetRankUpgraderEntry {
  OffsetCoord TargetCell{};
  int ActivationTurns = 3;

  HEXFOLD_FIELDS(PresetRankUpgraderEntry, TargetCell, ActivationTurns)
};

struct RankUpgraderConfig : SpawnPlan {
  std::vector<PresetRankUpgraderEntry> PresetEntries;
  // Counts every upgrader on the board, whichever record placed it.
  int MaxUpgradersOnField = 3;
  // For the upgraders placed at random.
  int DefaultActivationTurns = 3;

  HEXFOLD_DERIVED_FIELDS(RankUpgraderConfig, SpawnPlan, PresetEntries, MaxUpgradersOnField, DefaultActivationTurns)
};

}  // namespace hexfold::mechanics
