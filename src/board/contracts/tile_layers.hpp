#pragma once

// The layers that move cells from tile to tile or add tiles. A system that drives one brackets each pass on the board's
// `SettleState`. A reset empties the board's nodes, so whatever is put below them is held by `Ref`.

#include <vector>

#include "board/config/conveyor_animation_config.hpp"
#include "engine/scene/node.hpp"
#include "foundation/values/coords.hpp"

namespace hexfold::board {

class IFieldGravityLayer {
 public:
  virtual ~IFieldGravityLayer() = default;

  // Asks for the refills that moves without a merge have put off, one for each such move.
  virtual void ResolveDeferredSpawn() = 0;
  // Turns every line of tiles by one position, and merges what meets. Directions run clockwise from 0, lower right.
  virtual Task<> ApplyGravityAsync(int hexDirection, float animDuration) = 0;
};

class IFieldArrowLayer {
 public:
  virtual ~IFieldArrowLayer() = default;

  // The tiles, then the tiles for sale.
  virtual std::vector<OffsetCoord> GetAllFieldCoords() const = 0;
  // The node in whose space `BoardModel::OffsetToWorld` lies.
  virtual Node& FieldTransform() const = 0;
};

class IFieldConveyorLayer {
 public:
  virtual ~IFieldConveyorLayer() = default;

  // Moves each cell `direction` positions along the ring. The model changes at once, and the views follow.
  virtual void RotateConveyorRing(const std::vector<OffsetCoord>& ring, int direction,
                                  const ConveyorAnimationConfig& config) = 0;
  virtual void CheckConveyorCells(const std::vector<OffsetCoord>& ring) = 0;
  // The parent of the rings' arrows, in board units.
  virtual Node& ArrowLayer() const = 0;
};

class IFieldExtraSlotLayer {
 public:
  virtual ~IFieldExtraSlotLayer() = default;

  // Makes a bought coordinate an ordinary free tile.
  virtual void AddExtraSlotCell(OffsetCoord coord) = 0;
  // Lays a tile or a tile for sale among the others, and tells its `CellField` where it lies.
  virtual void PlaceOnEmptyLayer(Node& tile, OffsetCoord coord) = 0;
  // Fits the tiles and the tiles for sale on the screen.
  virtual void RefreshLayoutFit() = 0;
};

}  // namespace hexfold::board
