/*
 * Moves a coin along a quadratic curve from start to target. `CoinFlight::Resolve` picks a
 * strategy, which chooses the control point and takes its time from `CoinFlight::Duration`;
 * `FollowCurve` then does the moving, frame by frame.
 */
#include "ui/hud/coins/coin_flight.hpp"

#include "engine/base/random.hpp"
#include "engine/tasks/waits.hpp"
#include "engine/ui/canvas.hpp"

namespace hexfold::ui {

namespace {

Task<> FollowCurve(Ref<Node> coin, Vec2 start, Vec2 control, Vec2 target, float duration, Curve ease) {
  // The coin is tested again after each frame, as it can be destroyed during the wait. A duration
  // of 0 skips the loop, and the coin goes straight to the target.
  for (float elapsed = 0; coin && elapsed < duration;) {
    elapsed += DeltaTime();
    coin->SetWorldPosition(QuadraticBezier(start, control, target, ease.Evaluate(Clamp01(elapsed / duration))));
    co_await NextFrame();
  }
  if (coin) coin->SetWorldPosition(target);
}

class ArcCoinFlight final : public ICoinFlightStrategy {
 public:
  Task<> Fly(Ref<Node> coin, Vec2 start, Vec2 target, const ScoreCoinConfig& config, Vec2 bowTowards) const override {
    const Vec2 way = target - start;
    const Vec2 middle = (start + target) / 2.0F;
    const Vec2 left{-way.y, way.x};
    const float height = CosmeticRandom().Range(config.ArcHeight / 2, config.ArcHeight);
    // `left` is as long as the way itself, so `height` is a share of the distance. From (0,0) to
    // (4,0) with a height of 0.25 the control point is (2,1) or (2,-1), whichever side
    // `bowTowards` is on; the curve reaches half that far out.
    const Vec2 control = middle + left * (glm::dot(left, bowTowards - middle) >= 0 ? height : -height);
    return FollowCurve(coin, start, control, target, CoinFlight::Duration(config, glm::length(way)), config.FlightEase);
  }
};

class LinearCoinFlight final : public ICoinFlightStrategy {
 public:
  // A curve whose control point lies halfway is the straight line, at an even pace.
  Task<> Fly(Ref<Node> coin, Vec2 start, Vec2 target, const ScoreCoinConfig& config,
             Vec2 /*bowTowards*/) const override {
    const float duration = CoinFlight::Duration(config, glm::distance(start, target));
    return FollowCurve(coin, start, (start + target) / 2.0F, target, duration, config.FlightEase);
  }
};

}  // namespace

// The strategies hold no state, so one static instance of each serves all flights and the
// reference stays valid.
const ICoinFlightStrategy& CoinFlight::Resolve(CoinFlightType type) {
  static const ArcCoinFlight kArc;
  static const LinearCoinFlight kLinear;
  if (type == CoinFlightType::Linear) return kLinear;
  return kArc;
}

float CoinFlight::Duration(const ScoreCoinConfig& config, float distance) {
  // `FlightDuration` is used as it is, without the limits. At a speed of 10, a distance of 5 takes
  // 0.5 seconds, and one of 50 is cut from 5 to 3.
  if (config.FlightSpeed <= 0) return config.FlightDuration;
  return std::clamp(distance / config.FlightSpeed, kShortestSeconds, kLongestSeconds);
}

// Goes through screen space, because the two nodes can be under different canvases. Where a canvas
// is missing, world and screen points are taken as equal.
Vec2 BoardToLayerWorld(const Node& board, const Node& layer, Vec2 boardWorld) {
  const auto* boardCanvas = board.FindInParents<Canvas>();
  const auto* layerCanvas = layer.FindInParents<Canvas>();
  const Vec2 onScreen = boardCanvas != nullptr ? boardCanvas->WorldToScreen(boardWorld) : boardWorld;
  return layerCanvas != nullptr ? layerCanvas->ScreenToWorld(onScreen) : onScreen;
}

}  // namespace hexfold::ui
