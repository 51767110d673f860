/*
 * Ties the arrow layer to the course of a round. The gravity settings are read when the field is
 * prepared and used at the start, so the preparation has to come first; without settings no arrows
 * are built. A loss, a win and the end of the round's lifetime all clear the layer.
 */
#include "mechanics/gravity/gravity_arrow_factory.hpp"

namespace hexfold::mechanics {

GravityArrowFactory::GravityArrowFactory(IEventManager& events, const ILevelManager& levels,
                                         Ref<GravityArrowLayer> layer, const board::IFieldArrowLayer& field,
                                         board::RoundLifetime& round)
    : _levels(levels), _layer(std::move(layer)), _field(field) {
  events.AddEventListeners(CustomEventType::PrepareField, this, &GravityArrowFactory::OnPrepareField);
  events.AddEventListeners(CustomEventType::Start, this, &GravityArrowFactory::OnGameStart);
  events.AddEventListeners(CustomEventType::GameOver, this, &GravityArrowFactory::OnGameEnd);
  events.AddEventListeners(CustomEventType::LevelComplete, this, &GravityArrowFactory::OnGameEnd);
  round.Ended.Add(this, &GravityArrowFactory::OnGameEnd);
}

void GravityArrowFactory::OnGameStart() {
  if (!_layer || !_config) return;
  const std::vector<OffsetCoord> coords = _field.GetAllFieldCoords();
  if (!coords.empty()) _layer->Build(coords, _config->Direction, _field.FieldTransform());
}

// Can run twice for one round, as its lifetime may end after a win or a loss. The second `Clear`
// finds no overlay and does nothing.
void GravityArrowFactory::OnGameEnd() {
  if (_layer) _layer->Clear();
}

}  // namespace hexfold::mechanics
