#pragma once

#include "board/contracts/tile_layers.hpp"
#include "board/field/board_context.hpp"
#include "board/model/line_turning.hpp"

namespace hexfold::board {

class MergeResolver;
class TileGrid;
class TileModifiers;

// Gravity is not a fall: every line of tiles turns by one position. A line passes over blockers, tiles for sale and
// split cells that have not landed.
class GravityLayer final : public IFieldGravityLayer, public Object {
 public:
  GravityLayer(BoardContext& board, TileGrid& grid, TileModifiers& modifiers, MergeResolver& merges)
      : _board(board), _grid(grid), _modifiers(modifiers), _merges(merges) {}

  void ResolveDeferredSpawn() override;
  Task<> ApplyGravityAsync(int hexDirection, float animDuration) override;

 private:
  std::vector<TileMove> PlanMoves(int hexDirection) const;

  BoardContext& _board;
  TileGrid& _grid;
  TileModifiers& _modifiers;
  MergeResolver& _merges;
};

}  // namespace hexfold::board
