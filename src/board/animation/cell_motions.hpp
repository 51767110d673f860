#pragma once

// How a numbered cell moves across the board. Positions are in board units. Each motion ends the one before it, and
// its handle also ends, a frame later at most, when another motion takes over or the view is destroyed.

#include <vector>

#include "board/cells/tile_view.hpp"
#include "board/model/path_search.hpp"
#include "engine/motion/tween.hpp"

namespace hexfold::board {

struct AnimationMoveCell {
  // Seconds, shared among the points of the path.
  static constexpr float MoveSpeed = 0.15F;

  static TweenHandle MoveCell(TileView& cell, const Path& path);
};

struct AnimationUndoRestore {
  static constexpr float Duration = 0.28F;

  static void Restore(const std::vector<Ref<ICellEntity>>& cells);
};

// Out of one tile, shrinking and fading, and into another from the opposite side.
struct Jump {
  Vec2 From;
  Vec2 To;
  Vec2 Direction;
  float Duration;
  float MinScale;
  // In hex radii.
  float EdgeDistance;
};

TweenHandle PlayJump(TileView& cell, const Jump& jump);
TweenHandle PlaySlide(TileView& cell, Vec2 to, float duration, Ease ease);
// A nudge away from `origin`, and back to rest.
void PlayBounce(TileView& cell, Vec2 rest, Vec2 origin);
// From nothing to full size.
void PlayPop(TileView& cell, float duration, float delay = 0);

}  // namespace hexfold::board
