/*
 * Goes through the level catalogue and checks that the goals can be met with what the levels deal,
 * and that the levels between them use every mechanic. Mechanics are compared as strings built on
 * two sides: one set comes from the enums' lists of values, the other is gathered from the
 * settings of the levels. A string found in the first set alone is a mechanic that no level has.
 * Both sides must therefore word a feature in the same way.
 */
#include <set>

#include <gmock/gmock.h>

#include "mechanics/levels/levels_data.hpp"
#include "play/support/play_test.hpp"
#include "playtest/round/round_access.hpp"

namespace hexfold::mechanics {
namespace {

using Features = std::set<std::string>;

// The owner keeps values of a shared enum apart: PresetAtStart becomes one feature for "blocker"
// and another for "promoter".
template <class Enum>
std::string Feature(std::string_view owner, Enum value) {
  return Format("{0} {1}", owner, ToString(value));
}

template <class Enum>
void AddEach(Features& features, std::string_view owner) {
  for (const Enumerator& value : Enumerators(Enum{})) {
    // None stands for the absence of a mechanic; without this check the test would demand a level
    // for it.
    if (value.Name != "None") features.insert(Feature(owner, static_cast<Enum>(value.Value)));
  }
}

// One config can hold several modes at once, and each that is set becomes a feature. A name that
// the required set lacks does no harm, as the final check runs through the required names.
template <class Enum>
void AddModes(Features& features, std::string_view owner, Flags<Enum> modes) {
  for (const Enumerator& mode : Enumerators(Enum{})) {
    if (modes.Has(static_cast<Enum>(mode.Value))) features.insert(Feature(owner, static_cast<Enum>(mode.Value)));
  }
}

Features EveryFeature() {
  // These three have no enum behind them and must match the strings in AddFeaturesOf letter for
  // letter. The rest comes from the enums, so a value added to one of them is demanded of the
  // levels without a change here.
  Features features{"gravity", "time limit", "tiles for sale"};
  AddEach<SpawnerStreakType>(features, "generator");
  AddEach<GoalType>(features, "goal");
  AddEach<ConveyorRotation>(features, "conveyor");
  AddEach<MultiplierSpawnMode>(features, "multiplier");
  AddEach<MultiplierScopeMode>(features, "multiplier");
  AddEach<PresetLifetimeType>(features, "lifetime");
  AddEach<ProbabilityTriggerType>(features, "chance");
  AddEach<ScheduledDelayType>(features, "delay");
  for (const char* owner : {"blocker", "promoter", "upgrader"}) AddEach<SpawnMode>(features, owner);
  return features;
}

void AddFeaturesOf(Features& features, const LevelData& level) {
  if (level.GravityConfig) features.insert("gravity");
  if (level.Limit && level.Limit->Type() == board::LimitType::Time) features.insert("time limit");
  if (!level.GetBuyableCells().empty()) features.insert("tiles for sale");
  // Unlike the optional configs, the spawner is used without a check; the caller has to make sure
  // that it is there.
  features.insert(Feature("generator", level.Spawner->Type()));
  for (const auto& goal : level.Goals) features.insert(Feature("goal", goal->Type));
  for (const auto& conveyor : level.Conveyors) features.insert(Feature("conveyor", conveyor->Rotation));
  for (const auto& config : level.MultiplierConfigs) {
    AddModes(features, "multiplier", config->SpawnModes);
    features.insert(Feature("multiplier", config->ScopeMode));
    for (const auto& entry : config->PresetEntries) features.insert(Feature("lifetime", entry.LifetimeType));
    for (const auto& entry : config->ProbabilityEntries) features.insert(Feature("chance", entry.TriggerType));
    for (const auto& entry : config->ScheduledEntries) features.insert(Feature("delay", entry.DelayType));
  }
  if (level.BlockerConfig) AddModes(features, "blocker", level.BlockerConfig->SpawnModes);
  if (level.PromoterConfig) AddModes(features, "promoter", level.PromoterConfig->SpawnModes);
  for (const auto& config : level.RankUpgraderConfigs) AddModes(features, "upgrader", config->SpawnModes);
}

// Only merges count: a cell that is dealt meets no goal, and special tiles are luck.
std::set<int> NumbersMadeBy(SpawnerStreak& spawner, int mergeFactor) {
  std::set<int> made;
  for (const int dealt : spawner.GetItems(500)) {
    // Starts at the first product, because the dealt number itself is not made by a merge. With a
    // factor of 2, a dealt 2 gives 4, 8, 16 and so on up to the limit. The factor must be above 1,
    // or the number would not grow and the loop would not end.
    for (int number = dealt * mergeFactor; number <= static_cast<int>(CellType::T8192); number *= mergeFactor) {
      made.insert(number);
    }
  }
  return made;
}

using CatalogueTest = PlayTest;

TEST_F(CatalogueTest, EveryGoalCanBeReachedAndEveryMechanicAppears) {
  Launch();
  Do("play first_steps");
  // The factor belongs to a service of the round, which is why a round is started before the
  // levels are looked at.
  const int mergeFactor = static_cast<int>(playtest::RoundService<board::GeneralConfig>().MergeMultiplier);

  Features features;
  for (const SegmentLevelSet& set : playtest::AppService<LevelsData>().SegmentSets) {
    for (const LevelPtr& level : set.Levels) {
      SCOPED_TRACE(level->AssetName());
      // Must stop the test here, since the next steps dereference the spawner.
      ASSERT_NE(level->Spawner, nullptr);
      AddFeaturesOf(features, *level);

      const std::set<int> made = NumbersMadeBy(*level->Spawner, mergeFactor);
      EXPECT_FALSE(made.empty());
      EXPECT_FALSE(level->Goals.empty());
      for (const auto& goal : level->Goals) {
        EXPECT_GT(goal->GetTarget(), 0);
        // Number goals name a cell that has to be made, so they are checked against the merges;
        // the other types are checked for a positive target alone.
        if (goal->Type == GoalType::Number) EXPECT_THAT(made, testing::Contains(static_cast<int>(goal->TargetCell)));
      }
    }
  }
  for (const std::string& feature : EveryFeature())
    EXPECT_TRUE(features.contains(feature)) << "no level has " << feature;
}

}  // namespace
}  // namespace hexfold::mechanics
