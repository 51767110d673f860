#pragma once

#include <array>
#include <utility>

namespace hexfold::ui {

// The rotation that makes an upward arrow point along a hex direction.
constexpr float GravityArrowAngle(int direction) {
  constexpr std::array<float, 6> kAngles{-120, 180, 120, 60, 0, -60};
  return direction >= 0 && std::cmp_less(direction, kAngles.size()) ? kAngles[static_cast<std::size_t>(direction)] : 0;
}

}  // namespace hexfold::ui
