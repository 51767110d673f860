#include "board/components.hpp"

namespace hexfold::board {

void RegisterBoardComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace hexfold::board
