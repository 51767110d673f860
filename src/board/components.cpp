#include "board/components.hpp"

#include "board/cells/hex_fill_controller.hpp"

namespace hexfold::board {

void RegisterBoardComponents(ComponentRegistry& registry) { registry.Add<HexFillController>(); }

}  // namespace hexfold::board
