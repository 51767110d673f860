#pragma once

#include <memory>
#include <vector>

#include "engine/base/describe.hpp"
#include "engine/content/asset.hpp"
#include "engine/content/content_value.hpp"
#include "foundation/values/cell_types.hpp"

namespace hexfold::board {

struct SpawnThreshold {
  float MaxFillPercent = 0;
  int SpawnCount = 0;

  HEXFOLD_FIELDS(SpawnThreshold, MaxFillPercent, SpawnCount)
};

// How many cells a round starts with, and how many the queue holds.
struct SpawnRuleConfig : Asset {
  static constexpr int kFallbackSpawnCount = 3;

  // The count of the first row that reaches `fill`, else of the last row.
  int GetSpawnCount(float fill) const;
  void Validate(const ContentValue& source) const;

  float InitialFillPercent = 0.15F;
  std::vector<SpawnThreshold> Thresholds{{0.2F, 5}, {0.5F, 4}, {1, 3}};

  HEXFOLD_FIELDS(SpawnRuleConfig, InitialFillPercent, Thresholds)
};

// The settings that all rounds share. Times are in seconds.
struct GeneralConfig : Asset {
  void Validate(const ContentValue& source) const;

  // The least number of equal cells that merge.
  int CountMatch = 0;
  MergeMultiplierValue MergeMultiplier = MergeMultiplierValue::X4;
  // For a level without rules of its own.
  std::shared_ptr<SpawnRuleConfig> DefaultSpawnRules;
  // From this fill ratio on, no random blocker is placed.
  float SpawnBlockFillPercent = 0.8F;
  // Between two cells of a refill.
  float SpawnInterval = 0.06F;
  // Before the dead-board check, a gravity pass and a conveyor turn.
  float PostResolveDelay = 0.15F;
  // Before each cascade step of a move.
  float MergeCascadeDelay = 0.15F;
  // Between the merges of newly dropped cells.
  float MergeChainDelay = 0.15F;
  float EnterLevelWindowDelay = 0.35F;
  float EnterLevelWindowShowDuration = 2;
  float EnterLevelWindowShadowOpacity = 0.95F;
  float GravityInfoPopupShowDuration = 3;
  float WinCelebrationDuration = 1.8F;
  float WinWindowShowDuration = 2;
  float GameOverPopupShowDuration = 3;

  HEXFOLD_FIELDS(GeneralConfig, CountMatch, MergeMultiplier, DefaultSpawnRules, SpawnBlockFillPercent, SpawnInterval,
                 PostResolveDelay, MergeCascadeDelay, MergeChainDelay, EnterLevelWindowDelay,
                 EnterLevelWindowShowDuration, EnterLevelWindowShadowOpacity, GravityInfoPopupShowDuration,
                 WinCelebrationDuration, WinWindowShowDuration, GameOverPopupShowDuration)
};

}  // namespace hexfold::board
