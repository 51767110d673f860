#pragma once

#include "board/contracts/modifier_layers.hpp"
#include "board/field/board_context.hpp"
#include "board/model/chain_search.hpp"

namespace hexfold::board {

class TileModifiers;

// Tiles that multiply the points of a merge across them. They never change a cell's number.
class MultiplierLayer final : public IFieldMultiplierLayer {
 public:
  MultiplierLayer(BoardContext& board, TileModifiers& modifiers) : _board(board), _modifiers(modifiers) {}

  bool PlaceMultiplier(OffsetCoord coord, FactorType type, bool isMultiUse) override;
  void RemoveMultiplier(OffsetCoord coord) override;
  bool HasMultiplier(OffsetCoord coord) const override { return _tiles.Contains(coord); }
  int GetMultiplierAt(OffsetCoord coord) const override;
  int ActiveMultiplierCount() const override { return _tiles.Count(); }
  std::vector<OffsetCoord> GetAvailableCoordsForMultiplier() const override;

  int ProductOver(const Chain& chain) const;
  // A cell has been removed from the tile: a single-use multiplier goes with it.
  void Consume(OffsetCoord coord);
  void RefreshOverlay(OffsetCoord coord);
  void Reset();

 private:
  struct Tile {
    FactorType Type;
    bool IsMultiUse;
    Ref<Node> View;
  };

  BoardContext& _board;
  TileModifiers& _modifiers;
  OrderedMap<OffsetCoord, Tile> _tiles;
};

}  // namespace hexfold::board
