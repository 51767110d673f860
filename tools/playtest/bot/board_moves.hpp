#pragma once

// Moves in the round on the screen. Both functions throw when there is no such round.

#include <optional>
#include <vector>

#include "foundation/values/coords.hpp"

namespace hexfold::playtest {

struct BoardMove {
  OffsetCoord From;
  OffsetCoord To;
};

std::vector<BoardMove> FindLegalMoves();
// None when no cell can move.
std::optional<BoardMove> FindSensibleMove();

}  // namespace hexfold::playtest
