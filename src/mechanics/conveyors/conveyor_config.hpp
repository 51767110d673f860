#pragma once

#include <vector>

#include "engine/base/describe.hpp"
#include "engine/content/asset.hpp"
#include "foundation/values/coords.hpp"

namespace hexfold::mechanics {

enum class ConveyorRotation {
  Clockwise,         // each cell goes to the next entry of the ring
  CounterClockwise,  // to the one before
};
HEXFOLD_ENUM(ConveyorRotation, Clockwise, CounterClockwise)

struct ConveyorCellEntry {
  OffsetCoord Coord{};

  HEXFOLD_FIELDS(ConveyorCellEntry, Coord)
};

// One conveyor ring.
struct ConveyorConfig : Asset {
  ConveyorRotation Rotation = ConveyorRotation::Clockwise;
  // A ring turns and is drawn closed whatever this says.
  bool IsLooped = true;
  // In order; the last is followed by the first.
  std::vector<ConveyorCellEntry> Cells;

  HEXFOLD_FIELDS(ConveyorConfig, Rotation, IsLooped, Cells)
};

}  // namespace hexfold::mechanics
