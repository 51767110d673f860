#pragma once

// Where gravity and conveyors take each cell. Both turn a line of tiles by one position, its end wrapping to its start.

#include <optional>
#include <vector>

#include "board/model/board_model.hpp"

namespace hexfold::board {

struct TileMove {
  OffsetCoord From;
  OffsetCoord To;

  bool operator==(const TileMove&) const = default;
};

// The tile one step on. Gravity's directions run clockwise from 0, lower right; any other number makes no step.
OffsetCoord GravityStep(OffsetCoord from, int hexDirection);

// Lines are made of field tiles, and pass over gaps.
struct GravityField {
  CoordSet FieldCoords;
  CoordSet GapCoords;
};

// The next field tile of the line, unless it ends here.
std::optional<OffsetCoord> ForwardRealCell(OffsetCoord from, int hexDirection, const GravityField& field);
// The first field tile of the line.
OffsetCoord FindGravityWrapTarget(OffsetCoord from, int hexDirection, const GravityField& field);
// Where the content of each field tile goes.
OrderedMap<OffsetCoord, OffsetCoord> BuildGravityRotation(const GravityField& field, int hexDirection);

enum class RingPosition { Empty, Cell, Fixed };

// For each position of a ring, the position that its content takes. Cells that queue behind a fixed position stay.
std::vector<int> TurnRing(const std::vector<RingPosition>& ring, int direction);

}  // namespace hexfold::board
