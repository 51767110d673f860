#pragma once

#include <algorithm>
#include <array>
#include <limits>

#include "engine/base/math.hpp"

namespace hexfold::cheats {

// The gesture that opens the panel: five quick presses in the top-left corner. Presses elsewhere do not break it.
class CornerTaps {
 public:
  // The side of the square, as a share of the screen's width.
  static constexpr float ActivateAreaSize = 0.1F;
  static constexpr std::size_t ClicksCount = 5;
  static constexpr double WaitTime = 2;

  CornerTaps() { Reset(); }

  // Takes a press in screen pixels, with y up. True when it completes the gesture.
  bool Press(Vec2 point, Vec2 screenSize, double time) {
    const float side = ActivateAreaSize * screenSize.x;
    if (point.x > side || screenSize.y - point.y > side) return false;

    _clickTimes.at(_clickTimesIndex) = time;
    _clickTimesIndex = (_clickTimesIndex + 1) % ClicksCount;
    if (time - std::ranges::min(_clickTimes) > WaitTime) return false;

    Reset();
    return true;
  }

 private:
  // Not 0, which in the first seconds of a run would count as a recent press.
  void Reset() { _clickTimes.fill(std::numeric_limits<float>::lowest()); }

  std::array<double, ClicksCount> _clickTimes{};
  std::size_t _clickTimesIndex = 0;
};

}  // namespace hexfold::cheats
