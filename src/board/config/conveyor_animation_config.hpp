#pragma once

#include "engine/base/describe.hpp"
#include "engine/content/asset.hpp"

namespace hexfold::board {

// How conveyor rings move their cells and arrows. Times are in seconds, speeds in ring steps a second.
struct ConveyorAnimationConfig : Asset {
  float SlideDuration = 0.2F;
  // A cell that crosses a gap shrinks to this scale while it moves this many hex radii out of its tile.
  float JumpMinScale = 0.3F;
  float JumpEdgeDistance = 0.7F;

  float ArrowsPerCell = 0.5F;
  float CellsPerSecond = 0.6F;
  float IdleAlpha = 0.5F;
  // The arrows hurry for a moment before the ring turns.
  float CueCellsPerSecond = 2.5F;
  float CueLeadInSeconds = 0.4F;
  // An arrow's scale while it passes a cell.
  float OverTileScale = 1.2F;
  // Degrees a second.
  float TurnSpeed = 540;
  float GapFadeDuration = 0.25F;
  float GapDiveMinScale = 0.4F;

  HEXFOLD_FIELDS(ConveyorAnimationConfig, SlideDuration, JumpMinScale, JumpEdgeDistance, ArrowsPerCell, CellsPerSecond,
                 IdleAlpha, CueCellsPerSecond, CueLeadInSeconds, OverTileScale, TurnSpeed, GapFadeDuration,
                 GapDiveMinScale)
};

}  // namespace hexfold::board
