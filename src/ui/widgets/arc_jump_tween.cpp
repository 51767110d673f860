/*
 * One tween moves the node along a straight line and adds a sine to its height.
 */
#include "ui/widgets/arc_jump_tween.hpp"

#include <cmath>
#include <numbers>

#include "engine/scene/node.hpp"

namespace hexfold::ui {

TweenHandle ArcJumpTween::Jump(Node& target, Vec2 endValue, float jumpPower, int numJumps, float duration,
                               std::function<void()> callback) {
  const auto place = [&target, start = target.WorldPosition(), endValue, jumpPower, numJumps](float t) {
    // With two jumps and a power of 50, the lift is 50 at t = 0.25, 0 at 0.5 and -50 at 0.75.
    const float lift = jumpPower * std::sin(static_cast<float>(numJumps) * t * std::numbers::pi_v<float>);
    target.SetWorldPosition(Lerp(start, endValue, t) + Vec2{0, lift});
  };
  return Tween(duration, place).BoundTo(target).OnComplete(std::move(callback)).Play();
}

}  // namespace hexfold::ui
