/*
 * Places blockers in answer to two events. The start of a game loads the level's plan, gathers the
 * tiles where no blocker may stand and places the starting blockers; a later turn adds at most
 * one. Random choices draw from the free tiles outside that set, while presets are checked against
 * it one by one.
 */
#include "mechanics/blockers/blocker_spawner.hpp"

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/base/random.hpp"

namespace hexfold::mechanics {

BlockerSpawner::BlockerSpawner(IEventManager& events, const ILevelManager& levels,
                               const board::GeneralConfig& generalConfig, board::IFieldBlockerLayer& field,
                               const board::BoardModel& model, board::RoundLifetime& round)
    : RoundSpawner(events, round), _levels(levels), _generalConfig(generalConfig), _field(field), _model(model) {
  events.AddEventListeners(CustomEventType::Start, this, &BlockerSpawner::OnGameStart);
  events.AddEventListeners(CustomEventType::SpawnNextCells, this, &BlockerSpawner::OnTurn);
}

void BlockerSpawner::OnGameStart() {
  _config = _levels.GetBlockerConfig();
  _turnCounter = {};
  StartRunning();
  // Must come before any placing, since presets and random tiles are both tested against this set.
  // It also runs without a plan, so that IsForbiddenForBlocker answers for the current level and
  // not the last one.
  CollectForbiddenCoords();
  if (!_config) return;
  // The two checks are independent. Presets go first, so the free tiles for the random start are
  // asked for only after they are placed.
  if (_config->IsPreset()) PlacePresets();
  if (_config->IsRandom()) PlaceRandomStart();
}

void BlockerSpawner::OnTurn() {
  // The order matters: a turn is counted only while running with a plan, and it is counted before
  // the limits below are looked at, so turns count on a crowded board too.
  if (!IsRunning() || !_config || !_turnCounter.CountTurn(*_config)) return;
  if (_field.ActiveBlockerCount() >= _config->MaxBlockersOnField || IsBoardTooFull()) return;
  if (const auto tile = PickTile(AllowedFreeCoords())) _field.PlaceBlocker(*tile);
}

void BlockerSpawner::CollectForbiddenCoords() {
  _forbiddenCoords.clear();
  for (const auto& ring : _levels.GetConveyors()) {
    for (const auto& entry : ring->Cells) _forbiddenCoords.insert(entry.Coord);
  }
  for (const auto& edit : _levels.GetFieldModificators()) _forbiddenCoords.insert(edit.Cells.begin(), edit.Cells.end());
}

void BlockerSpawner::PlacePresets() {
  for (const auto& [tile] : _config->PresetEntries) {
    if (IsForbiddenForBlocker(tile)) {
      Log::Warning("[BlockerSpawner] Preset blocker skipped: coord ({0},{1}) is on a conveyor or a field modificator.",
                   tile.Col, tile.Row);
    } else if (!_field.PlaceBlocker(tile)) {
      Log::Warning(
          "[BlockerSpawner] Preset blocker skipped: coord ({0},{1}) is not in the field layout or is already occupied.",
          tile.Col, tile.Row);
    }
  }
}

// Neither the maximum nor the fill limit applies here.
void BlockerSpawner::PlaceRandomStart() {
  // The list is fetched once, so no tile may be drawn twice. Each pass swaps a random tile from
  // the part not yet used into place i and takes it: 3 of 10 tiles come from places 0 to 9, then 1
  // to 9, then 2 to 9. The minimum stops the loop when the tiles run out, and a count of 0 places
  // none.
  std::vector<OffsetCoord> tiles = AllowedFreeCoords();
  const int total = static_cast<int>(tiles.size());
  for (int i = 0; i < std::min(_config->RandomStartCount, total); ++i) {
    const auto chosen = tiles.begin() + i;
    std::iter_swap(chosen, tiles.begin() + GameplayRandom().Range(i, total));
    _field.PlaceBlocker(*chosen);
  }
}

bool BlockerSpawner::IsBoardTooFull() const {
  // Keeps a board without tiles from dividing by zero.
  if (_model.TotalFieldSize() <= 0) return false;
  // With 40 tiles and 10 of them free, the fill is 1 - 0.25 = 0.75. A limit of exactly 0.75
  // already stops the spawn.
  const float fill = 1 - static_cast<float>(_model.GetCellFreeCount()) / static_cast<float>(_model.TotalFieldSize());
  return fill >= _generalConfig.SpawnBlockFillPercent;
}

std::vector<OffsetCoord> BlockerSpawner::AllowedFreeCoords() const {
  std::vector<OffsetCoord> coords = _field.GetAvailableCoordsForBlocker();
  std::erase_if(coords, [this](OffsetCoord coord) { return IsForbiddenForBlocker(coord); });
  return coords;
}

}  // namespace hexfold::mechanics
