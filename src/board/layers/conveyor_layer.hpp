#pragma once

#include "board/contracts/tile_layers.hpp"
#include "board/field/board_context.hpp"
#include "board/model/line_turning.hpp"
#include "engine/motion/tween.hpp"

namespace hexfold::board {

class MergeResolver;
class TileModifiers;

// Turns rings of tiles. A blocker, a split cell that has not landed and a position off the board hold up the cells
// behind them.
class ConveyorLayer final : public IFieldConveyorLayer, public Object {
 public:
  ConveyorLayer(BoardContext& board, TileModifiers& modifiers, MergeResolver& merges)
      : _board(board), _modifiers(modifiers), _merges(merges) {}

  void RotateConveyorRing(const std::vector<OffsetCoord>& ring, int direction,
                          const ConveyorAnimationConfig& config) override;
  void CheckConveyorCells(const std::vector<OffsetCoord>& ring) override;
  Node& ArrowLayer() const override { return _board.Nodes.Conveyors; }

  // A ring has turned: the model holds its cells on their new tiles, and their views set off to them.
  Signal<> Turned;

 private:
  RingPosition ContentOf(OffsetCoord tile) const;
  TweenHandle Animate(TileMove move, const ConveyorAnimationConfig& config);
  Task<> StayBusyDuringAsync(TweenHandle motion);

  BoardContext& _board;
  TileModifiers& _modifiers;
  MergeResolver& _merges;
};

}  // namespace hexfold::board
