#include "board/config/general_config.hpp"

namespace hexfold::board {

int SpawnRuleConfig::GetSpawnCount(float fill) const {
  for (const SpawnThreshold& row : Thresholds) {
    if (row.MaxFillPercent >= fill) return row.SpawnCount;
  }
  return Thresholds.empty() ? kFallbackSpawnCount : Thresholds.back().SpawnCount;
}

void SpawnRuleConfig::Validate(const ContentValue& source) const {
  // Every cell asked for is drawn, whether or not it finds a tile.
  constexpr int kLongestQueue = 100;
  source.Require(InitialFillPercent <= 1, "initialFillPercent", "a share of at most 1");
  for (const SpawnThreshold& row : Thresholds) {
    source.Require(row.SpawnCount <= kLongestQueue, "thresholds", "spawn counts of at most 100");
  }
}

void GeneralConfig::Validate(const ContentValue& source) const {
  // A lone cell that counted as a match would merge with itself for ever.
  source.Require(CountMatch >= 2, "countMatch", "a number of 2 or more");
}

}  // namespace hexfold::board
