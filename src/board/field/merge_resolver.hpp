#pragma once

#include <vector>

#include "board/field/board_context.hpp"
#include "board/model/chain_search.hpp"

namespace hexfold::board {

class BlockerLayer;
class CellRemover;
class MultiplierLayer;
class SplitQueue;
class TileModifiers;

// What follows a check that finds nothing to merge.
enum class Refill { Yes, No };

// Finds chains, merges them, and runs the cascades. A chain always merges on the tile where its check began.
class MergeResolver final : public Object {
 public:
  MergeResolver(BoardContext& board, CellRemover& remover, TileModifiers& modifiers, MultiplierLayer& multipliers,
                BlockerLayer& blockers, SplitQueue& splits);

  // The check of a moved cell. A merge ends with `ChainComplete` and never refills.
  void CheckCell(OffsetCoord coord, Refill refill = Refill::Yes);
  // The check of newly dropped cells, the last one first, with a pause between merges.
  Task<> CheckNewbornAsync(std::vector<OffsetCoord> cellsForCheck);
  // Merges and cascades on each tile without a pause, and sends `MergeBatchComplete` if anything merged.
  void CheckBatch(const std::vector<OffsetCoord>& coords);

  void Reset() { _chainCandidates.Clear(); }

 private:
  // Empty on a tile without a cell, or with a split cell that has not landed.
  Chain FindTileChain(OffsetCoord start) const;
  bool HasMatchAt(OffsetCoord coord) const { return IsMatch(FindTileChain(coord), _board.Config); }

  Task<> CheckCellAsync(OffsetCoord coord, Refill refill);
  Task<> CascadeSequencedAsync(OffsetCoord coord);
  void CheckCellCascade(OffsetCoord coord);
  void SpawnNewCells();

  // Merges the chain that starts on the tile.
  void UpCell(OffsetCoord coord);
  void PlaceResult(OffsetCoord coord, CellType result);

  BoardContext& _board;
  CellRemover& _remover;
  TileModifiers& _modifiers;
  MultiplierLayer& _multipliers;
  BlockerLayer& _blockers;
  SplitQueue& _splits;

  // The tiles of the running check's merge results. A merge on one of them is a cascade.
  CoordSet _chainCandidates;
  // Only a move counts from 0 again; other checks go on from where it left off.
  int _chainStep = 0;
};

}  // namespace hexfold::board
