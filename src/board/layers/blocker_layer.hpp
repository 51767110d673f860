#pragma once

#include "board/contracts/removal_layers.hpp"
#include "board/field/board_context.hpp"
#include "board/model/chain_search.hpp"

namespace hexfold::board {

// Stones that fill a tile until a merge beside them, or a booster, breaks them.
class BlockerLayer final : public IFieldBlockerLayer {
 public:
  explicit BlockerLayer(BoardContext& board) : _board(board) {}

  bool PlaceBlocker(OffsetCoord coord) override;
  void RemoveBlocker(OffsetCoord coord) override;
  bool HasBlocker(OffsetCoord coord) const override { return _board.Model.BlockerEntities.Contains(coord); }
  int ActiveBlockerCount() const override { return _board.Model.BlockerEntities.Count(); }
  std::vector<OffsetCoord> GetAvailableCoordsForBlocker() const override { return _board.Model.GetFreeCoords(); }

  void DestroyAdjacentBlockers(const Chain& chain);

 private:
  BoardContext& _board;
};

}  // namespace hexfold::board
