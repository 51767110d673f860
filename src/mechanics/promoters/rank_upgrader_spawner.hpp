#pragma once

#include <memory>
#include <vector>

#include "board/contracts/modifier_layers.hpp"
#include "mechanics/levels/level_manager.hpp"
#include "mechanics/round/round_spawner.hpp"

namespace hexfold::mechanics {

// Places rank upgraders, ticks them on every move, and announces their upgrades. All of that happens before the board
// looks for the moved cell's chain.
class RankUpgraderSpawner final : public RoundSpawner {
 public:
  RankUpgraderSpawner(IEventManager& events, const ILevelManager& levels, board::IFieldRankUpgraderLayer& field,
                      board::RoundLifetime& round);

 private:
  struct Source {
    std::shared_ptr<const RankUpgraderConfig> Config;
    SpawnTurnCounter Turns;
  };

  void OnPrepareField();
  void OnGameStart();
  void OnMovePerformed(const MovePerformedEvent& move);
  void TickUpgraders();
  // Returns whether there was a cell to choose.
  bool PlaceAtRandom(const RankUpgraderConfig& config);

  IEventManager& _events;
  const ILevelManager& _levels;
  board::IFieldRankUpgraderLayer& _field;

  std::vector<Source> _sources;
};

}  // namespace hexfold::mechanics
