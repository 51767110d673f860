#pragma once

#include <memory>

#include "board/contracts/modifier_layers.hpp"
#include "mechanics/levels/level_manager.hpp"
#include "mechanics/round/round_spawner.hpp"

namespace hexfold::mechanics {

// Decides where promoter tiles appear. Each refill and each finished merge check is a turn, so a move that merges
// nothing counts more than once.
class PromoterSpawner final : public RoundSpawner {
 public:
  PromoterSpawner(IEventManager& events, const ILevelManager& levels, board::IFieldPromoterLayer& field,
                  board::RoundLifetime& round);

 private:
  void OnPrepareField();
  void OnGameStart();
  void OnTurn();
  // Returns whether there was a cell to choose.
  bool PlaceAtRandom();

  const ILevelManager& _levels;
  board::IFieldPromoterLayer& _field;

  std::shared_ptr<const PromoterConfig> _config;
  SpawnTurnCounter _turnCounter;
};

}  // namespace hexfold::mechanics
