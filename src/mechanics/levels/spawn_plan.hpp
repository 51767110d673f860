#pragma once

#include "engine/base/describe.hpp"
#include "engine/content/asset.hpp"

namespace hexfold::mechanics {

enum class SpawnMode { None = 0, PresetAtStart = 1, RandomAtStart = 2, StreakBased = 4 };
HEXFOLD_ENUM(SpawnMode, None, PresetAtStart, RandomAtStart, StreakBased)

// When promoters, rank upgraders and blockers appear: the part that their level records share.
struct SpawnPlan : Asset {
  bool IsPreset() const { return SpawnModes.Has(SpawnMode::PresetAtStart); }
  bool IsRandom() const { return SpawnModes.Has(SpawnMode::RandomAtStart); }
  bool IsStreak() const { return SpawnModes.Has(SpawnMode::StreakBased); }

  Flags<SpawnMode> SpawnModes;
  int RandomStartCount = 1;
  // A further one appears with `SpawnProbability` every `FrequencyTurns` turns.
  int FrequencyTurns = 5;
  float SpawnProbability = 0.5F;

  HEXFOLD_FIELDS(SpawnPlan, SpawnModes, RandomStartCount, FrequencyTurns, SpawnProbability)
};

}  // namespace hexfold::mechanics
