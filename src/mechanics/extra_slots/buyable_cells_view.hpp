#pragma once

#include <vector>

#include "board/cells/cell_factory.hpp"
#include "board/config/buyable_cell.hpp"
#include "board/contracts/round_rules.hpp"
#include "board/contracts/tile_layers.hpp"
#include "board/model/board_model.hpp"

namespace hexfold::mechanics {

// The tiles for sale as they lie beside the board.
class BuyableCellsView final : public board::IBuyableCells, public Object {
 public:
  BuyableCellsView(board::IFieldExtraSlotLayer& field, const board::BoardModel& model, board::ICellFactory& cellFactory)
      : _field(field), _model(model), _cellFactory(cellFactory) {}

  // Replaces what is shown. A coordinate that is already a tile of the board is left out.
  void Show(const std::vector<board::BuyableCell>& cells);
  void Clear();
  // The coordinate is a free tile at once; its price tag then swells, opens and goes.
  void Convert(OffsetCoord coord);

  std::vector<OffsetCoord> Coords() const override { return _cells.Keys(); }

 private:
  Task<> PlayConvertAsync(Ref<Node> tile);

  board::IFieldExtraSlotLayer& _field;
  const board::BoardModel& _model;
  board::ICellFactory& _cellFactory;
  // The board's reset destroys these nodes.
  board::OrderedMap<OffsetCoord, Ref<Node>> _cells;
};

}  // namespace hexfold::mechanics
