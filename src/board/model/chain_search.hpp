#pragma once

#include <functional>
#include <vector>

#include "board/config/general_config.hpp"
#include "board/model/board_model.hpp"

namespace hexfold::board {

// Connected cells of one number, breadth first from the tile on which they would merge.
using Chain = std::vector<OffsetCoord>;

// `start`, and every tile joined to it through tiles for which `joins` holds.
Chain FindChain(OffsetCoord start, const std::function<bool(OffsetCoord)>& joins);
// The chain that a cell of `type` would have on `start`, once any cell on `vacated` has left.
Chain FindChain(const BoardModel& board, OffsetCoord start, CellType type, OffsetCoord vacated);

inline bool IsMatch(const Chain& chain, const GeneralConfig& config) { return std::ssize(chain) >= config.CountMatch; }

// A cell's number times a factor. Nothing grows beyond the highest cell.
CellType Multiplied(CellType type, int factor);
inline CellType MergeResultOf(CellType type, const GeneralConfig& config) {
  return Multiplied(type, static_cast<int>(config.MergeMultiplier));
}

}  // namespace hexfold::board
