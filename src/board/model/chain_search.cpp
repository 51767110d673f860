/*
 * Collects connected cells by flooding outwards from one tile, and multiplies cell numbers up to a
 * cap.
 */
#include "board/model/chain_search.hpp"

#include <algorithm>

namespace hexfold::board {

Chain FindChain(OffsetCoord start, const std::function<bool(OffsetCoord)>& joins) {
  Chain chain{start};
  // The chain is both result and queue, walked by index because push_back may move its storage.
  // `joins` is not asked about the start itself.
  for (std::size_t i = 0; i < chain.size(); ++i) {
    for (const OffsetCoord next : NeighboursOf(chain[i])) {
      if (joins(next) && std::ranges::find(chain, next) == chain.end()) chain.push_back(next);
    }
  }
  return chain;
}

Chain FindChain(const BoardModel& board, OffsetCoord start, CellType type, OffsetCoord vacated) {
  return FindChain(start, [&](OffsetCoord tile) {
    const ICellEntity* cell = board.CellAt(tile);
    return cell != nullptr && cell->Type() == type && tile != vacated;
  });
}

CellType Multiplied(CellType type, int factor) {
  return std::min(static_cast<CellType>(static_cast<int>(type) * factor), CellType::T8192);
}

}  // namespace hexfold::board
