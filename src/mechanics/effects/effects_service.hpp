#pragma once

#include "foundation/events/board_events.hpp"
#include "foundation/events/event_manager.hpp"
#include "mechanics/effects/effects_pool.hpp"

namespace hexfold::mechanics {

// Plays particles where a cell drops from the queue, and where a rank upgrader takes a cell.
class EffectsService final : public Object {
 public:
  // `effectLayer` lies in board units.
  EffectsService(IEventManager& events, IEffectsPool& pool, Node& effectLayer);

 private:
  void OnCellSpawned(const CellSpawnedEvent& cell) { PlayOn(cell.Coord, EffectType::CellSpawn); }
  void OnRankUpgraderSpawned(const RankUpgraderSpawnedEvent& upgrader) {
    PlayOn(upgrader.Coord, EffectType::RankUpgraderSpawn);
  }
  void PlayOn(OffsetCoord tile, EffectType type);

  IEffectsPool& _pool;
  Node& _effectLayer;
};

}  // namespace hexfold::mechanics
