#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/values/round.hpp"
#include "mechanics/levels/level_data.hpp"

namespace hexfold::mechanics {

// What the testers' panel and the level manager tell each other.
struct CheatLevelService {
  static constexpr std::string_view ShowLevelNameKey = "cheat_show_level_name";

  // The one thing here that outlasts the run: it is a preference.
  bool ShowLevelName() const;
  void SetShowLevelName(bool show);

  // While it is active, every round plays `OverrideLevel`.
  bool IsOverrideActive = false;
  SegmentDifficult OverrideSegment = SegmentDifficult::Ease;
  LevelPtr OverrideLevel;
  // The next round's level is drawn from this segment, once.
  std::optional<SegmentDifficult> PendingSegmentChange;

  // Written by the level manager.
  std::string CurrentLevelName;
  SegmentDifficult CurrentSegment = SegmentDifficult::Ease;
};

}  // namespace hexfold::mechanics
