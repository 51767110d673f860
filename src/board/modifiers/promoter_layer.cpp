/*
 * Records which tiles carry a promoter: an entry in `_promoterVisuals` alone decides it, even when
 * the visual it holds is null. Placing and removing end with `RefreshOverlay`, which makes the
 * cell's badge agree with the map.
 */
#include "board/modifiers/promoter_layer.hpp"

#include "board/modifiers/tile_modifiers.hpp"

namespace hexfold::board {

bool PromoterLayer::PlacePromoter(OffsetCoord coord) {
  // Without a cell in the field view there is nothing to promote, and a multiplier or upgrader
  // blocks the tile as much as another promoter does.
  if (!_board.Model.FieldView.Contains(coord) || _modifiers.HasAnyModifier(coord)) return false;
  Node* visual = _board.Factory.CreatePromoterField();
  if (visual != nullptr) PlaceOnTile(*visual, _board.Nodes.Modifiers, coord);
  _promoterVisuals.Set(coord, visual);
  RefreshOverlay(coord);
  return true;
}

// Goes through the shared removal, so an upgrader on the tile's cell ends as well.
void PromoterLayer::RemovePromoter(OffsetCoord coord) {
  _modifiers.DestroyModifierVisual(coord);
  RefreshOverlay(coord);
}

std::vector<OffsetCoord> PromoterLayer::GetOccupiedCoordsWithoutPromoter() const {
  return _modifiers.CandidateCoords();
}

void PromoterLayer::RegisterPendingPromoter(OffsetCoord coord) {
  _modifiers.Reserve(coord, CellModifierType::Promoter);
}

// The overlay is left as it was, so a caller that keeps the cell must refresh it.
Ref<Node> PromoterLayer::TakePromoter(OffsetCoord coord) {
  Ref<Node> visual = _promoterVisuals.GetOr(coord);
  _promoterVisuals.Remove(coord);
  return visual;
}

void PromoterLayer::RefreshOverlay(OffsetCoord coord) {
  if (TileView* cell = _board.CellAt(coord)) {
    cell->SetPromoterOverlay(HasPromoter(coord) ? _board.Factory.CreatePromoterOverlay() : nullptr);
  }
}

void PromoterLayer::Reset() {
  for (const auto& [coord, visual] : _promoterVisuals) {
    if (visual) visual->Destroy();
  }
  _promoterVisuals.Clear();
}

}  // namespace hexfold::board
