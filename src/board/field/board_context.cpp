#include "board/field/board_context.hpp"

namespace hexfold::board {

void BoardContext::TakeCellOff(OffsetCoord coord) {
  Model.FieldView.Remove(coord);
  PendingSplitCoords.Remove(coord);
}

void BoardContext::ClearPieces() {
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
    if (view) view->Entity().Destroy();
  }
}

}  // namespace hexfold::board
