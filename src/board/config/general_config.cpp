#include "board/config/general_config.hpp"

namespace hexfold::board {

int SpawnRuleConfig::GetSpawnCount(float fill) const {
  for (const SpawnThreshold& row : Thresholds) {
    if (row.MaxFillPercent >= fill) return row.SpawnCount;
  }
  return Thresholds.empty() ? kFallbackSpawnCount : Thresholds.back().SpawnCount;
}

void GeneralConfig::Validate(const ContentValue& source) const {
  // A lone cell that counted as a match would merge with itself for ever.
  source.Require(CountMatch >= 2, "countMatch", "a number of 2 or more");
}

}  // namespace hexfold::board
