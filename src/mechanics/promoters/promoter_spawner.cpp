/*
 * Puts promoters on the board in three stages of a round: presets are reserved while the field is
 * prepared, random ones are placed at the start, and more may follow as turns are counted. The
 * prepare event has to come first, since it loads the config and resets the counter that the other
 * handlers use. A level without a config still starts running, so those handlers test for it
 * themselves.
 */
#include "mechanics/promoters/promoter_spawner.hpp"

namespace hexfold::mechanics {

PromoterSpawner::PromoterSpawner(IEventManager& events, const ILevelManager& levels, board::IFieldPromoterLayer& field,
                                 board::RoundLifetime& round)
    : RoundSpawner(events, round), _levels(levels), _field(field) {
  events.AddEventListeners(CustomEventType::PrepareField, this, &PromoterSpawner::OnPrepareField);
  events.AddEventListeners(CustomEventType::Start, this, &PromoterSpawner::OnGameStart);
  events.AddEventListeners(CustomEventType::SpawnNextCells, this, &PromoterSpawner::OnTurn);
  events.AddEventListeners(CustomEventType::ChainComplete, this, &PromoterSpawner::OnTurn);
}

// There are no cells yet, so the presets are only reserved.
void PromoterSpawner::OnPrepareField() {
  _config = _levels.GetPromoterConfig();
  _turnCounter = {};
  StartRunning();
  if (!_config || !_config->IsPreset()) return;
  for (const auto& entry : _config->PresetEntries) _field.RegisterPendingPromoter(entry.TargetCell);
}

void PromoterSpawner::OnGameStart() {
  if (!IsRunning() || !_config || !_config->IsRandom()) return;
  for (int i = 0; i < _config->RandomStartCount; ++i) {
    // With no cell left to choose, further tries would fail as well.
    if (!PlaceAtRandom()) break;
  }
}

void PromoterSpawner::OnTurn() {
  // The turn is counted before the limit is looked at, so the counter moves on even while no
  // promoter may be added.
  if (!IsRunning() || !_config || !_turnCounter.CountTurn(*_config)) return;
  if (_field.ActivePromoterCount() < _config->MaxPromotersOnField) PlaceAtRandom();
}

bool PromoterSpawner::PlaceAtRandom() {
  const auto tile = PickTile(_field.GetOccupiedCoordsWithoutPromoter());
  if (tile) _field.PlacePromoter(*tile);
  return tile.has_value();
}

}  // namespace hexfold::mechanics
