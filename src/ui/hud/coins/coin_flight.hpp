#pragma once

#include "engine/scene/node.hpp"
#include "ui/hud/coins/score_coin_config.hpp"

namespace hexfold::ui {

class ICoinFlightStrategy {
 public:
  virtual ~ICoinFlightStrategy() = default;

  // Ends when the coin lies on the target, or is gone. All points are in world space.
  virtual Task<> Fly(Ref<Node> coin, Vec2 start, Vec2 target, const ScoreCoinConfig& config, Vec2 bowTowards) const = 0;
};

struct CoinFlight {
  // The limits of a flight that is timed by its speed.
  static constexpr float kShortestSeconds = 0.1F;
  static constexpr float kLongestSeconds = 3;

  static const ICoinFlightStrategy& Resolve(CoinFlightType type);
  static float Duration(const ScoreCoinConfig& config, float distance);
};

// The point of the layer's world space that lies over a point of the board's on the screen.
Vec2 BoardToLayerWorld(const Node& board, const Node& layer, Vec2 boardWorld);

}  // namespace hexfold::ui
