#pragma once

#include <functional>
#include <vector>

#include "board/field/board_context.hpp"
#include "board/model/spawn_placer.hpp"
#include "board/round/round_lifetime.hpp"

namespace hexfold::board {

class TileModifiers;

// Brings cells onto the board other than by a merge. Tiles that wait for a modifier are served first.
class CellSpawner final : public Object {
 public:
  CellSpawner(BoardContext& board, TileModifiers& modifiers, const RoundLifetime& round)
      : _board(board), _modifiers(modifiers), _round(round), _placer(board.Model) {}

  // The cells that a round starts with. A number that would complete a chain wherever it stood is left out.
  void Spawn(const std::vector<int>& numbers);
  void SpawnCellAt(ICellEntity& cell, OffsetCoord coord);

  // Drops as many cells as there are free tiles, the last one first. The others stay with the caller.
  Task<> SpawnSequenceAsync(std::vector<Ref<ICellEntity>> cells, std::function<void()> callback);
  // The tiles on which the last refill has landed, once.
  std::vector<OffsetCoord> TakeCellsForCheck() { return std::exchange(_cellsForCheck, {}); }

 private:
  Task<> DropAsync(Ref<ICellEntity> cell, OffsetCoord tile);
  void Arrive(OffsetCoord tile);

  BoardContext& _board;
  TileModifiers& _modifiers;
  const RoundLifetime& _round;
  SpawnPlacer _placer;
  std::vector<OffsetCoord> _cellsForCheck;
};

}  // namespace hexfold::board
