#pragma once

#include <memory>

#include "board/contracts/tile_layers.hpp"
#include "board/round/round_lifetime.hpp"
#include "mechanics/gravity/gravity_arrow_layer.hpp"
#include "mechanics/levels/level_manager.hpp"

namespace hexfold::mechanics {

// Shows the arrow field for the length of a round with gravity.
class GravityArrowFactory final : public Object {
 public:
  // The layer may be none.
  GravityArrowFactory(IEventManager& events, const ILevelManager& levels, Ref<GravityArrowLayer> layer,
                      const board::IFieldArrowLayer& field, board::RoundLifetime& round);

 private:
  void OnPrepareField() { _config = _levels.GetGravityConfig(); }
  void OnGameStart();
  void OnGameEnd();

  const ILevelManager& _levels;
  Ref<GravityArrowLayer> _layer;
  const board::IFieldArrowLayer& _field;
  std::shared_ptr<const GravityConfig> _config;
};

}  // namespace hexfold::mechanics
