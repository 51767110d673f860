/*
 * Shifts cells in two passes, lifting all of them before putting any down.
 */
#include "board/layers/cell_shift.hpp"

#include "board/modifiers/tile_modifiers.hpp"

namespace hexfold::board {

std::vector<TileMove> ShiftCells(BoardContext& board, TileModifiers& modifiers, const std::vector<TileMove>& moves) {
  std::vector<std::pair<TileView*, TileMove>> lifted;
  for (const TileMove& move : moves) {
    if (TileView* cell = board.CellAt(move.From)) lifted.emplace_back(cell, move);
    // Also done when no view is left, so the tile is cleared either way.
    board.TakeCellOff(move.From);
  }
  std::vector<TileMove> made;
  for (const auto& [cell, move] : lifted) {
    board.Model.PutCell(*cell, move.To);
    // The cell is back on its own tile: nothing to refresh or report.
    if (move.From == move.To) continue;
    modifiers.RefreshOverlays(move.To);
    made.push_back(move);
  }
  return made;
}

}  // namespace hexfold::board
