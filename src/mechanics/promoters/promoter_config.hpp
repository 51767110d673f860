/*
 * Holds a level's promoter settings: the shared spawn plan, the preset cells, and a limit that the
 * spawner applies to turn spawns but not to the random ones at the start.
 */
#pragma once

#include <vector>

#include "foundation/values/coords.hpp"
#include "mechanics/levels/spawn_plan.hpp"

namespace hexfold::mechanics {

struct PresetPromoterEntry {
  OffsetCoord TargetCell{};

  HEXFOLD_FIELDS(PresetPromoterEntry, TargetCell)
};

struct PromoterConfig : SpawnPlan {
  std::vector<PresetPromoterEntry> PresetEntries;
  int MaxPromotersOnField = 3;

  HEXFOLD_DERIVED_FIELDS(PromoterConfig, SpawnPlan, PresetEntries, MaxPromotersOnField)
};

}  // namespace hexfold::mechanics
