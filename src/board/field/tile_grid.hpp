#pragma once

#include <vector>

#include "board/contracts/tile_layers.hpp"
#include "board/field/board_context.hpp"
#include "board/layout/field_safe_zone_fitter.hpp"

namespace hexfold::board {

// The tiles themselves: the level's, the bought ones, and their place on the screen.
class TileGrid final : public IFieldExtraSlotLayer, public IFieldArrowLayer {
 public:
  TileGrid(BoardContext& board, Ref<FieldSafeZoneFitter> fitter) : _board(board), _fitter(std::move(fitter)) {}

  void BuildField(const std::vector<OffsetCoord>& tiles);
  // The centre cell, in board units: half the level's largest column and row.
  Vec2 Center() const { return _center; }
  std::vector<OffsetCoord> CoordsForSale() const;

  void AddExtraSlotCell(OffsetCoord coord) override;
  void PlaceOnEmptyLayer(Node& tile, OffsetCoord coord) override;
  void RefreshLayoutFit() override;

  std::vector<OffsetCoord> GetAllFieldCoords() const override;
  Node& FieldTransform() const override { return _board.Nodes.Root; }

 private:
  void DarkenLoneGaps();
  void PlaceBacking(ICellEntity& tile, OffsetCoord coord);

  BoardContext& _board;
  Ref<FieldSafeZoneFitter> _fitter;
  Vec2 _center{0};
};

}  // namespace hexfold::board
