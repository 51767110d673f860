/*
 * Reserves, places and ticks rank upgraders for a level that may have several config records.
 * Preparing the field builds one source per record, each with its own turn counter, and the start
 * and move handlers then walk these sources in order. On a move the existing upgraders are ticked
 * before new ones are placed, so a new one does not lose a turn on the move that brought it.
 */
#include "mechanics/promoters/rank_upgrader_spawner.hpp"

namespace hexfold::mechanics {

RankUpgraderSpawner::RankUpgraderSpawner(IEventManager& events, const ILevelManager& levels,
                                         board::IFieldRankUpgraderLayer& field, board::RoundLifetime& round)
    : RoundSpawner(events, round), _events(events), _levels(levels), _field(field) {
  events.AddEventListeners(CustomEventType::PrepareField, this, &RankUpgraderSpawner::OnPrepareField);
  events.AddEventListeners(CustomEventType::Start, this, &RankUpgraderSpawner::OnGameStart);
  events.AddEventListeners(CustomEventType::MovePerformed, this, &RankUpgraderSpawner::OnMovePerformed);
}

// There are no cells yet, so the presets are only reserved.
void RankUpgraderSpawner::OnPrepareField() {
  _sources.clear();
  StartRunning();
  for (const auto& config : _levels.GetRankUpgraderConfigs()) {
    _sources.push_back({config, {}});
    if (!config->IsPreset()) continue;
    for (const auto& entry : config->PresetEntries) {
      _field.RegisterPendingRankUpgrader(entry.TargetCell, entry.ActivationTurns);
    }
  }
}

void RankUpgraderSpawner::OnGameStart() {
  if (!IsRunning()) return;
  for (const auto& [config, turns] : _sources) {
    if (!config->IsRandom()) continue;
    for (int i = 0; i < config->RandomStartCount; ++i) {
      if (!PlaceAtRandom(*config)) break;
    }
  }
}

void RankUpgraderSpawner::OnMovePerformed(const MovePerformedEvent& /*move*/) {
  if (!IsRunning()) return;
  TickUpgraders();
  for (auto& [config, turns] : _sources) {
    // The counter advances even at the limit. The board's total is read again for each record:
    // with 2 upgraders present and two records limited to 3, a placement by the first leaves no
    // room for the second.
    if (turns.CountTurn(*config) && _field.ActiveRankUpgraderCount() < config->MaxUpgradersOnField) {
      PlaceAtRandom(*config);
    }
  }
}

void RankUpgraderSpawner::TickUpgraders() {
  std::vector<OffsetCoord> upgraded;
  for (const RankUpgraderActivatedEvent& upgrade : _field.TickRankUpgraders()) {
    _events.DispatchEvent(CustomEventType::RankUpgraderActivated, upgrade);
    upgraded.push_back(upgrade.TargetCoord);
  }
  // Runs once, after the last upgrade has been dispatched, and hands over all upgraded cells
  // together. The list is empty when nothing was upgraded.
  _field.CheckRankUpgraderCells(upgraded);
}

bool RankUpgraderSpawner::PlaceAtRandom(const RankUpgraderConfig& config) {
  const auto tile = PickTile(_field.GetOccupiedCoordsWithoutRankUpgrader());
  if (tile) _field.PlaceRankUpgrader(*tile, config.DefaultActivationTurns);
  return tile.has_value();
}

}  // namespace hexfold::mechanics
