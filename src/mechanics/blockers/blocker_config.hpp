/*
 * Extends a spawn plan with the tiles of preset blockers and a maximum for later spawns.
 */
#pragma once

#include <vector>

#include "foundation/values/coords.hpp"
#include "mechanics/levels/spawn_plan.hpp"

namespace hexfold::mechanics {

struct PresetBlockerEntry {
  OffsetCoord TargetCell{};

  HEXFOLD_FIELDS(PresetBlockerEntry, TargetCell)
};

struct BlockerConfig : SpawnPlan {
  std::vector<PresetBlockerEntry> PresetEntries;
  // Checked before a spawn on a turn; starting blockers may exceed it.
  int MaxBlockersOnField = 3;

  HEXFOLD_DERIVED_FIELDS(BlockerConfig, SpawnPlan, PresetEntries, MaxBlockersOnField)
};

}  // namespace hexfold::mechanics
