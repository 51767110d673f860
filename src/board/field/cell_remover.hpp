#pragma once

#include "board/field/board_context.hpp"

namespace hexfold::board {

class MultiplierLayer;
class TileModifiers;

// The ways in which a cell leaves the board. A cell must stand on the tile. The board is not settled until its view has
// gone.
class CellRemover final : public Object {
 public:
  CellRemover(BoardContext& board, TileModifiers& modifiers, MultiplierLayer& multipliers)
      : _board(board), _modifiers(modifiers), _multipliers(multipliers) {}

  // The cell vanishes where it stands, with its tile's promoter and single-use multiplier.
  void RemoveCell(OffsetCoord coord);
  // The same, but the view flies into the merge point.
  void RemoveCellForMerge(OffsetCoord coord, OffsetCoord targetCoord);
  // The cell vanishes unannounced, to make way for its upgrade. A multiplier stays.
  void RemoveCellForUpgrade(OffsetCoord coord);

 private:
  ICellEntity& Announce(OffsetCoord coord);
  void DestroyAfter(ICellEntity& cell, float duration);
  Task<> DestroyAfterAsync(Ref<Node> view, float duration);

  BoardContext& _board;
  TileModifiers& _modifiers;
  MultiplierLayer& _multipliers;
};

}  // namespace hexfold::board
