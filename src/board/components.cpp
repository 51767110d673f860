/*
 * Enters the board's component types in the registry, one `Add` for each concrete class.
 * `CellView` is absent because it serves only as a base, and `CellField` and `TileView` are
 * entered in its place.
 */
#include "board/components.hpp"

#include "board/cells/blocker_cell.hpp"
#include "board/cells/cell_factory.hpp"
#include "board/cells/hex_fill_controller.hpp"
#include "board/cells/tile_view.hpp"
#include "board/field/field_component.hpp"
#include "board/layout/field_safe_zone_fitter.hpp"
#include "board/round/core_timer.hpp"
#include "engine/graphics/label.hpp"

namespace hexfold::board {

void RegisterBoardComponents(ComponentRegistry& registry) {
  registry.Add<BlockerCell>();
  registry.Add<CellAnimationHandler>();
  registry.Add<CellFactory>();
  registry.Add<CellField>();
  registry.Add<CoreTimer>();
  registry.Add<FactorCell>();
  registry.Add<FieldComponent>();
  registry.Add<FieldSafeZoneFitter>();
  registry.Add<HexFillController>();
  registry.Add<HexInputController2D>();
  registry.Add<TileView>();
}

}  // namespace hexfold::board
