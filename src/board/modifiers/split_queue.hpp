#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "board/field/board_context.hpp"
#include "board/model/chain_search.hpp"

namespace hexfold::board {

class MergeResolver;
class PromoterLayer;
class TileModifiers;

// A merge across a promoter, from the moment it is found until its two halves have landed.
struct Split {
  struct Half {
    Ref<TileView> Cell;
    OffsetCoord Tile;
  };

  OffsetCoord Origin;
  CellType UpgradedType{};
  std::vector<Half> Halves;
  // The chain's promoter tiles, still to fade.
  std::vector<Ref<Node>> ModifierVisuals;
  // The cell of the first promoter that is not the merge point. It slides there before the split.
  Ref<TileView> SwapCell;
  // The whole merge result, shown for a moment as it tears in two.
  Ref<ICellEntity> Picture;
};

// Splits merge results and shows the splits, one at a time. The halves are in the model from the start, but hidden and
// pending until they land. Input stays open meanwhile.
class SplitQueue final : public Object {
 public:
  SplitQueue(BoardContext& board, TileModifiers& modifiers, PromoterLayer& promoters, MergeResolver& merges)
      : _board(board), _modifiers(modifiers), _promoters(promoters), _merges(merges) {}

  // Uses up the promoters under a chain. None when there were none.
  std::optional<Split> TakePromoters(const Chain& chain);
  // Once the chain of `mergedType` has left the board: puts the halves on the free tiles nearest to the merge point.
  void SplitPromoter(Split split, CellType mergedType, int multiplier);

 private:
  void PlaceHalves(Split& split, CellType half);
  Task<> ProcessSplitQueueAsync();
  Task<> AnimateSplitAsync(Split* split);
  std::vector<OffsetCoord> Land(const Split& split);
  void Abandon(const Split& split);

  BoardContext& _board;
  TileModifiers& _modifiers;
  PromoterLayer& _promoters;
  MergeResolver& _merges;
  // The first one is being shown.
  std::deque<Split> _splitQueue;
};

}  // namespace hexfold::board
