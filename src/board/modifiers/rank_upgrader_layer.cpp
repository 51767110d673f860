/*
 * Runs the upgraders through the cells' views and keeps no list of its own. `TickRankUpgraders`
 * counts every upgrader down, then `Upgrade` replaces each due cell with one of double its type,
 * and `MoveOn` gives a random candidate a new upgrader with the same number of turns. Cells that a
 * split or a merge is still busy with are passed over through the pending and just-created sets on
 * the board.
 */
#include "board/modifiers/rank_upgrader_layer.hpp"

#include <algorithm>

#include "board/field/cell_remover.hpp"
#include "board/field/merge_resolver.hpp"
#include "board/modifiers/tile_modifiers.hpp"
#include "engine/base/random.hpp"

namespace hexfold::board {

bool RankUpgraderLayer::PlaceRankUpgrader(OffsetCoord coord, int activationTurns) {
  TileView* cell = _board.CellAt(coord);
  // Unlike `PlacePromoter`, this does not refuse a cell with a multiplier. `CandidateCoords`
  // leaves such cells out, so only a direct call can combine the two.
  if (cell == nullptr || cell->HasRankUpgrader() || _promoters.HasPromoter(coord)) return false;
  cell->SetRankUpgrader(_board.Factory.CreateRankUpgrader(), activationTurns);
  _board.Events.DispatchEvent(CustomEventType::RankUpgraderSpawned, RankUpgraderSpawnedEvent{coord});
  return true;
}

void RankUpgraderLayer::RemoveRankUpgrader(OffsetCoord coord) {
  if (HasRankUpgrader(coord)) _board.CellAt(coord)->RemoveRankUpgrader();
}

bool RankUpgraderLayer::HasRankUpgrader(OffsetCoord coord) const {
  const TileView* cell = _board.CellAt(coord);
  return cell != nullptr && cell->HasRankUpgrader();
}

// Counted afresh from the field on each call, so there is no counter to keep in step when a cell
// is merged or removed.
int RankUpgraderLayer::ActiveRankUpgraderCount() const {
  const auto carriesOne = [this](const auto& cell) { return HasRankUpgrader(cell.first); };
  return static_cast<int>(std::ranges::count_if(_board.Model.FieldView, carriesOne));
}

std::vector<OffsetCoord> RankUpgraderLayer::GetOccupiedCoordsWithoutRankUpgrader() const {
  return _modifiers.CandidateCoords();
}

void RankUpgraderLayer::RegisterPendingRankUpgrader(OffsetCoord coord, int activationTurns) {
  _modifiers.Reserve(coord, CellModifierType::RankUpgrader, activationTurns);
}

// All count before any acts, so an upgrader that moves on is not counted twice.
std::vector<RankUpgraderActivatedEvent> RankUpgraderLayer::TickRankUpgraders() {
  std::vector<OffsetCoord> due;
  for (const auto& [coord, cell] : _board.Model.FieldView) {
    if (HasRankUpgrader(coord) && _board.CellAt(coord)->TickRankUpgrader()) due.push_back(coord);
  }
  std::vector<RankUpgraderActivatedEvent> upgrades;
  for (const OffsetCoord coord : due) {
    if (const auto upgrade = Upgrade(coord)) upgrades.push_back(*upgrade);
  }
  return upgrades;
}

void RankUpgraderLayer::CheckRankUpgraderCells(const std::vector<OffsetCoord>& coords) { _merges.CheckBatch(coords); }

std::optional<RankUpgraderActivatedEvent> RankUpgraderLayer::Upgrade(OffsetCoord coord) {
  const TileView* old = _board.CellAt(coord);
  // The limit is tested before doubling: a T1024 may still become a T2048, while a T2048 stays as
  // it is.
  if (old == nullptr || old->Type() >= kHighestResult) return std::nullopt;
  if (_board.PendingSplitCoords.Contains(coord) || _board.JustCreatedCoords.Contains(coord)) return std::nullopt;

  // Type, turns and promoter are all read before the removal below, because `old` must not be used
  // after it.
  const RankUpgraderActivatedEvent upgrade{coord, coord, old->Type(), Multiplied(old->Type(), 2)};
  const int turns = old->RankUpgraderTurns();
  const bool hadPromoter = _promoters.HasPromoter(coord);
  _remover.RemoveCellForUpgrade(coord);
  ICellEntity* cell = _board.Factory.Create(upgrade.NewType);
  if (cell == nullptr) return std::nullopt;

  _board.Model.PutCell(*cell, coord);
  _board.JustCreatedCoords.Add(coord);
  _board.Events.DispatchEvent(CustomEventType::SpawnCell, SpawnCellEvent{.Coord = coord, .Cell = cell});
  _board.Events.DispatchEvent(
      CustomEventType::CellUpgraded,
      CellUpgradedEvent{.Coord = coord, .NewType = upgrade.NewType, .ScoreGained = static_cast<int>(upgrade.NewType)});
  // An upgrader can travel with its cell onto a promoter tile. If the promoter is still there,
  // `PlacePromoter` simply refuses. It has to be back before `MoveOn`, whose candidates keep their
  // distance from it.
  if (hadPromoter) _promoters.PlacePromoter(coord);
  MoveOn(coord, turns);
  _modifiers.RefreshOverlays(coord);
  return upgrade;
}

void RankUpgraderLayer::MoveOn(OffsetCoord from, int activationTurns) {
  std::vector<OffsetCoord> candidates = _modifiers.CandidateCoords();
  // The new cell no longer carries the upgrader, so its tile could be a candidate again. With no
  // other candidate the upgrader ends here.
  std::erase(candidates, from);
  if (!candidates.empty()) PlaceRankUpgrader(GameplayRandom().Pick(candidates), activationTurns);
}

}  // namespace hexfold::board
