/*
 * Holds the rules that span the three modifier layers and asks those layers for the state. It
 * decides which cells may take a modifier, and keeps reservations for tiles until
 * `TryApplyPendingModifier` hands them to the right layer.
 */
#include "board/modifiers/tile_modifiers.hpp"

#include <algorithm>

#include "board/modifiers/multiplier_layer.hpp"
#include "board/modifiers/promoter_layer.hpp"
#include "board/modifiers/rank_upgrader_layer.hpp"

namespace hexfold::board {

bool TileModifiers::HasAnyModifier(OffsetCoord coord) const {
  return _promoters.HasPromoter(coord) || _rankUpgraders.HasRankUpgrader(coord) || _multipliers.HasMultiplier(coord);
}

// Starts from the tiles that hold a cell. A multiplier rules out its own tile only, while a
// promoter or an upgrader rules out its neighbours too.
std::vector<OffsetCoord> TileModifiers::CandidateCoords() const {
  const auto keepsOthersAway = [this](OffsetCoord tile) {
    return _promoters.HasPromoter(tile) || _rankUpgraders.HasRankUpgrader(tile);
  };
  std::vector<OffsetCoord> coords = _board.Model.FieldView.Keys();
  std::erase_if(coords, [&](OffsetCoord coord) {
    return HasAnyModifier(coord) || _board.PendingSplitCoords.Contains(coord) ||
           std::ranges::any_of(NeighboursOf(coord), keepsOthersAway);
  });
  return coords;
}

void TileModifiers::RefreshOverlays(OffsetCoord coord) {
  _multipliers.RefreshOverlay(coord);
  _promoters.RefreshOverlay(coord);
}

void TileModifiers::DestroyModifierVisual(OffsetCoord coord) {
  // `TakePromoter` ends the promoter even when it has no visual to return.
  if (const auto visual = _promoters.TakePromoter(coord)) visual->Destroy();
  _rankUpgraders.RemoveRankUpgrader(coord);
}

void TileModifiers::Reserve(OffsetCoord coord, CellModifierType kind, int activationTurns) {
  if (IsReserved(coord)) {
    Log::Warning("[FieldComponent] Pending modifier conflict at ({0},{1}): already registered, skipping {2}.",
                 coord.Col, coord.Row, kind);
    return;
  }
  _pendingModifiers.Set(coord, {kind, activationTurns});
}

// Call this once the cell is on its tile, as both placements refuse a tile without one. A tile
// without a reservation yields `None`, which matches neither branch.
void TileModifiers::TryApplyPendingModifier(OffsetCoord coord) {
  const auto [kind, activationTurns] = _pendingModifiers.GetOr(coord, {CellModifierType::None, 0});
  _pendingModifiers.Remove(coord);
  if (kind == CellModifierType::RankUpgrader) _rankUpgraders.PlaceRankUpgrader(coord, activationTurns);
  if (kind == CellModifierType::Promoter) _promoters.PlacePromoter(coord);
}

}  // namespace hexfold::board
