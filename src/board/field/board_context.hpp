#pragma once

#include "board/cells/cell_factory.hpp"
#include "board/cells/tile_view.hpp"
#include "board/config/general_config.hpp"
#include "board/contracts/round_rules.hpp"
#include "board/field/settle_state.hpp"
#include "board/model/board_model.hpp"
#include "foundation/events/board_events.hpp"
#include "foundation/events/event_manager.hpp"

namespace hexfold::board {

// The board's node and its layers. All of them lie in board units.
struct BoardNodes {
  Node& Root;
  Node& Backings;
  Node& Tiles;
  Node& Modifiers;
  Node& Blockers;
  Node& Conveyors;
  Node& Cells;
};

// What all the board's jobs work on.
struct BoardContext {
  TileView* CellAt(OffsetCoord coord) const { return TileView::Of(Model.CellAt(coord)); }
  bool Holds(OffsetCoord coord, const Ref<TileView>& cell) const { return cell && cell == CellAt(coord); }

  // Takes a cell out of the model. Its view is then the caller's.
  void TakeCellOff(OffsetCoord coord);
  // Ends the work under way, and destroys every cell and blocker.
  void ClearPieces();

  BoardModel& Model;
  SettleState& Settle;
  const BoardMechanics& Mechanics;
  BoardNodes Nodes;
  IEventManager& Events;
  ICellFactory& Factory;
  const GeneralConfig& Config;

  // The tiles of split cells that are in the model but have not landed. Nothing starts from them or moves them.
  CoordSet PendingSplitCoords;
  // The tiles of the cells made since the last move's merge check began. Upgraders pass them over.
  CoordSet JustCreatedCoords;
  // The moves without a merge that wait for gravity before they refill, each owed one refill.
  int SpawnsAfterGravity = 0;
  // Cancelled when the cells are replaced, by a reset or an undo, and when the round is left.
  CancellationSource Work;
};

void PlaceOnTile(Node& view, Node& layer, OffsetCoord coord);
void DestroyViews(const ViewMap& views);

}  // namespace hexfold::board
