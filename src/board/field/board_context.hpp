#pragma once

#include <cstdint>
#include <optional>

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
  // The tile on which the model holds the cell, if it holds it.
  std::optional<OffsetCoord> TileOf(const TileView& cell) const;

  // What the player sees on a tile: the numbered cell whose view stands nearest the tile's centre, inside the circle
  // that the tile's edges touch. A cell that pops in is there, and one that plays its destruction is not. The model
  // runs ahead of the screen for a refill still falling and behind it for a cell that walks to a move whose turn has
  // not come; a gesture goes by the screen.
  TileView* DrawnCellAt(OffsetCoord coord) const;
  // The numbered cell on the board with this id, wherever it is drawn.
  TileView* CellById(std::uint64_t id) const;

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
