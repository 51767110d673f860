/*
 * Looks cells up and takes them away for the board's jobs. The model's maps answer by coordinate
 * and the children of the cell layer by where a view is drawn, and the two may disagree while
 * views move. Taking a cell off and destroying its view are separate steps, joined only when the
 * board is cleared.
 */
#include "board/field/board_context.hpp"

namespace hexfold::board {

std::optional<OffsetCoord> BoardContext::TileOf(const TileView& cell) const {
  for (const auto& [coord, view] : Model.FieldView) {
    if (view.Get() == &cell) return coord;
  }
  return std::nullopt;
}

TileView* BoardContext::DrawnCellAt(OffsetCoord coord) const {
  const Vec2 centre = BoardModel::OffsetToWorld(coord);
  TileView* nearest = nullptr;
  // Both the limit and the best distance so far. The comparison is strict, so a view exactly half
  // a hex height away is not found.
  float nearestDistance = BoardModel::HexHeight / 2;
  for (const auto& node : Nodes.Cells.Children()) {
    TileView* cell = node->Find<TileView>();
    if (cell == nullptr || node->IsDoomed() || !node->IsActiveInHierarchy() || cell->IsHiding()) continue;
    if (const float distance = glm::distance(node->Position(), centre); distance < nearestDistance) {
      nearest = cell;
      nearestDistance = distance;
    }
  }
  return nearest;
}

TileView* BoardContext::CellById(std::uint64_t id) const {
  for (const auto& node : Nodes.Cells.Children()) {
    if (TileView* cell = node->Find<TileView>(); cell != nullptr && cell->Id() == id && !node->IsDoomed()) return cell;
  }
  return nullptr;
}

void BoardContext::TakeCellOff(OffsetCoord coord) {
  Model.FieldView.Remove(coord);
  // A mark left behind would hold back the next cell on this tile as one that has not landed.
  PendingSplitCoords.Remove(coord);
}

void BoardContext::ClearPieces() {
  // Ends the waiting steps before the cells they work on are destroyed.
  Work.Renew();
  Settle.ForgetSystemPasses();
  PendingSplitCoords.Clear();
  JustCreatedCoords.Clear();
  for (ViewMap* pieces : {&Model.FieldView, &Model.BlockerEntities}) {
    DestroyViews(*pieces);
    pieces->Clear();
  }
}

void PlaceOnTile(Node& view, Node& layer, OffsetCoord coord) {
  view.SetParent(&layer);
  view.SetScale(1);
  view.SetPosition(BoardModel::OffsetToWorld(coord));
}

void DestroyViews(const ViewMap& views) {
  for (const auto& [coord, view] : views) {
    // The entries stay in the map, so `ClearPieces` empties it afterwards.
    if (view) view->Entity().Destroy();
  }
}

}  // namespace hexfold::board
