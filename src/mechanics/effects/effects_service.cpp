/*
 * Answers two board events by playing the matching effect on the tile each one names. All its work
 * starts from the listeners added in the constructor.
 */
#include "mechanics/effects/effects_service.hpp"

#include "board/model/board_model.hpp"

namespace hexfold::mechanics {

EffectsService::EffectsService(IEventManager& events, IEffectsPool& pool, Node& effectLayer)
    : _pool(pool), _effectLayer(effectLayer) {
  events.AddEventListeners(CustomEventType::CellSpawned, this, &EffectsService::OnCellSpawned);
  events.AddEventListeners(CustomEventType::RankUpgraderSpawned, this, &EffectsService::OnRankUpgraderSpawned);
}

void EffectsService::PlayOn(OffsetCoord tile, EffectType type) {
  // The pool takes positions local to the parent, so the tile is converted to the board units of
  // the layer.
  _pool.Play(type, board::BoardModel::OffsetToWorld(tile), _effectLayer);
}

}  // namespace hexfold::mechanics
