#pragma once

#include <functional>

#include "engine/motion/tween.hpp"

namespace hexfold::ui {

struct ArcJumpTween {
  // Moves a node to a world position along half-waves of a sine: the first arcs upwards, the second dips.
  static TweenHandle Jump(Node& target, Vec2 endValue, float jumpPower, int numJumps, float duration,
                          std::function<void()> callback = {});
};

}  // namespace hexfold::ui
