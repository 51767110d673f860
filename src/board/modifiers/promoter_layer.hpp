#pragma once

#include "board/contracts/modifier_layers.hpp"
#include "board/field/board_context.hpp"

namespace hexfold::board {

class TileModifiers;

// Tiles that split the result of a merge across them in two. The split itself is `SplitQueue`'s.
class PromoterLayer final : public IFieldPromoterLayer {
 public:
  PromoterLayer(BoardContext& board, TileModifiers& modifiers) : _board(board), _modifiers(modifiers) {}

  bool PlacePromoter(OffsetCoord coord) override;
  void RemovePromoter(OffsetCoord coord) override;
  bool HasPromoter(OffsetCoord coord) const override { return _promoterVisuals.Contains(coord); }
  int ActivePromoterCount() const override { return _promoterVisuals.Count(); }
  std::vector<OffsetCoord> GetOccupiedCoordsWithoutPromoter() const override;
  void RegisterPendingPromoter(OffsetCoord coord) override;

  // Ends a tile's promoter, and leaves its visual, if any, to the caller.
  Ref<Node> TakePromoter(OffsetCoord coord);
  void RefreshOverlay(OffsetCoord coord);
  void Reset();

 private:
  BoardContext& _board;
  TileModifiers& _modifiers;
  // A promoter works without a visual too.
  OrderedMap<OffsetCoord, Ref<Node>> _promoterVisuals;
};

}  // namespace hexfold::board
