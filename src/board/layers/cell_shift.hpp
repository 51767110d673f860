#pragma once

#include <vector>

#include "board/field/board_context.hpp"
#include "board/model/line_turning.hpp"

namespace hexfold::board {

class TileModifiers;

// Moves cells in the model all at once, so that one may take the tile that another leaves. The views stay where they
// are. Returns the moves that changed a cell's tile; a cell whose view has been destroyed is dropped.
std::vector<TileMove> ShiftCells(BoardContext& board, TileModifiers& modifiers, const std::vector<TileMove>& moves);

}  // namespace hexfold::board
