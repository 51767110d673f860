#pragma once

#include <memory>
#include <set>
#include <vector>

#include "board/contracts/removal_layers.hpp"
#include "board/model/board_model.hpp"
#include "mechanics/levels/level_manager.hpp"
#include "mechanics/round/round_spawner.hpp"

namespace hexfold::mechanics {

// Places blockers on free tiles, after the initial cells and then every few turns. A turn is a move that merges
// nothing.
class BlockerSpawner final : public RoundSpawner {
 public:
  BlockerSpawner(IEventManager& events, const ILevelManager& levels, const board::GeneralConfig& generalConfig,
                 board::IFieldBlockerLayer& field, const board::BoardModel& model, board::RoundLifetime& round);

  // The tiles of the conveyor rings, and those that the level adds to the base layout or takes from it.
  bool IsForbiddenForBlocker(OffsetCoord coord) const { return _forbiddenCoords.contains(coord); }

 private:
  void OnGameStart();
  void OnTurn();

  void CollectForbiddenCoords();
  void PlacePresets();
  void PlaceRandomStart();
  bool IsBoardTooFull() const;
  std::vector<OffsetCoord> AllowedFreeCoords() const;

  const ILevelManager& _levels;
  const board::GeneralConfig& _generalConfig;
  board::IFieldBlockerLayer& _field;
  const board::BoardModel& _model;

  std::shared_ptr<const BlockerConfig> _config;
  SpawnTurnCounter _turnCounter;
  std::set<OffsetCoord> _forbiddenCoords;
};

}  // namespace hexfold::mechanics
