/*
 * Holds the settings from which a level's multiplier tiles are spawned and scored. The spawn modes
 * are flags, so one record can combine presets, chance and schedule, and the spawner reads an
 * entry list only while its flag is set. Inside an entry, a type field chooses between a number
 * for turns and one for seconds, and the spawner ignores a number that is not chosen.
 */
#pragma once

#include <vector>

#include "engine/base/describe.hpp"
#include "engine/content/asset.hpp"
#include "foundation/values/cell_types.hpp"
#include "foundation/values/coords.hpp"

namespace hexfold::mechanics {

enum class MultiplierScopeMode {
  SingleMerge,  // a factor counts for the merge on its tile
  WholeChain,   // the largest factor met counts for the whole turn
};
HEXFOLD_ENUM(MultiplierScopeMode, SingleMerge, WholeChain)

enum class MultiplierSpawnMode { None = 0, PresetAtStart = 1, ProbabilityBased = 2, ScheduledSpawn = 4 };
HEXFOLD_ENUM(MultiplierSpawnMode, None, PresetAtStart, ProbabilityBased, ScheduledSpawn)

enum class PresetLifetimeType { Infinite, Steps, Seconds };
HEXFOLD_ENUM(PresetLifetimeType, Infinite, Steps, Seconds)

enum class ProbabilityTriggerType { PerTurn, PerSecond };
HEXFOLD_ENUM(ProbabilityTriggerType, PerTurn, PerSecond)

enum class ScheduledDelayType { Steps, Seconds };
HEXFOLD_ENUM(ScheduledDelayType, Steps, Seconds)

struct PresetMultiplierEntry {
  FactorType MultiplierValue = FactorType::X2;
  OffsetCoord TargetCell{};
  bool IsMultiUse = false;
  PresetLifetimeType LifetimeType = PresetLifetimeType::Infinite;
  // Counts turn ticks when the type is Steps: 5 ends the tile on the fifth tick. A negative number
  // never runs out.
  int LifetimeSteps = 5;
  float LifetimeSeconds = 30;

  HEXFOLD_FIELDS(PresetMultiplierEntry, MultiplierValue, TargetCell, IsMultiUse, LifetimeType, LifetimeSteps,
                 LifetimeSeconds)
};

struct ProbabilityMultiplierEntry {
  FactorType MultiplierValue = FactorType::X2;
  bool IsMultiUse = false;
  ProbabilityTriggerType TriggerType = ProbabilityTriggerType::PerTurn;
  // Rolled for this entry alone, so two entries can both place a tile in the same turn.
  float ChancePerTurn = 0.03F;
  float ChancePerSecond = 0.01F;

  HEXFOLD_FIELDS(ProbabilityMultiplierEntry, MultiplierValue, IsMultiUse, TriggerType, ChancePerTurn, ChancePerSecond)
};

struct ScheduledMultiplierEntry {
  FactorType MultiplierValue = FactorType::X2;
  OffsetCoord TargetCell{};
  bool IsMultiUse = false;
  ScheduledDelayType DelayType = ScheduledDelayType::Steps;
  // Counted down like a lifetime: 3 fires on the third turn tick, and 0 on the first, since the
  // count drops before it is compared.
  int DelaySteps = 3;
  // Whole ticks of one second do the counting, so 2.5 would fire on the third.
  float DelaySeconds = 10;

  HEXFOLD_FIELDS(ScheduledMultiplierEntry, MultiplierValue, TargetCell, IsMultiUse, DelayType, DelaySteps, DelaySeconds)
};

// Where and when a level gets multiplier tiles, and how they score.
struct MultiplierConfig : Asset {
  bool IsPreset() const { return SpawnModes.Has(MultiplierSpawnMode::PresetAtStart); }
  bool IsProbability() const { return SpawnModes.Has(MultiplierSpawnMode::ProbabilityBased); }
  bool IsScheduled() const { return SpawnModes.Has(MultiplierSpawnMode::ScheduledSpawn); }

  // One `WholeChain` record makes the whole level score that way.
  MultiplierScopeMode ScopeMode = MultiplierScopeMode::WholeChain;
  // The modes are separate bits: preset and scheduled together are 1 + 4 = 5. The default allows
  // chance, but places nothing while the probability list is empty.
  Flags<MultiplierSpawnMode> SpawnModes{MultiplierSpawnMode::ProbabilityBased};
  // The share of the board that tiles spawned by chance may fill.
  float MaxCellsPercent = 0.2F;
  std::vector<PresetMultiplierEntry> PresetEntries;
  std::vector<ProbabilityMultiplierEntry> ProbabilityEntries;
  std::vector<ScheduledMultiplierEntry> ScheduledEntries;

  HEXFOLD_FIELDS(MultiplierConfig, ScopeMode, SpawnModes, MaxCellsPercent, PresetEntries, ProbabilityEntries,
                 ScheduledEntries)
};

}  // namespace hexfold::mechanics
