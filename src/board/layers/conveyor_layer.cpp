/*
 * Turns a ring in the model first and animates it afterwards. Each position is classed as fixed,
 * empty or holding a cell, `TurnRing` gives the target positions, and `ShiftCells` applies them.
 * The views then follow, each keeping the board busy until its motion ends.
 */
#include "board/layers/conveyor_layer.hpp"

#include <algorithm>

#include "board/animation/cell_motions.hpp"
#include "board/field/merge_resolver.hpp"
#include "board/layers/cell_shift.hpp"

namespace hexfold::board {

void ConveyorLayer::RotateConveyorRing(const std::vector<OffsetCoord>& ring, int direction,
                                       const ConveyorAnimationConfig& config) {
  std::vector<RingPosition> contents(ring.size());
  std::ranges::transform(ring, contents.begin(), [this](OffsetCoord tile) { return ContentOf(tile); });
  const std::vector<int> targets = TurnRing(contents, direction);

  std::vector<TileMove> moves;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    // Empty positions pass too, but `ShiftCells` finds no cell on them and reports no move.
    if (contents[i] != RingPosition::Fixed) moves.push_back({ring[i], ring[targets[i]]});
  }
  for (const TileMove& move : ShiftCells(_board, _modifiers, moves)) {
    StayBusyDuringAsync(Animate(move, config)).Forget();
  }
  Turned.Raise();
}

// Turning looks for no merges; the caller asks for them here.
void ConveyorLayer::CheckConveyorCells(const std::vector<OffsetCoord>& ring) {
  _board.JustCreatedCoords.Clear();
  _merges.CheckBatch(ring);
}

RingPosition ConveyorLayer::ContentOf(OffsetCoord tile) const {
  const BoardModel& model = _board.Model;
  // `CellsEmpty` is asked about occupied tiles too: a tile it lacks is fixed, whatever else is
  // there.
  if (!model.CellsEmpty.Contains(tile) || model.BlockerEntities.Contains(tile) ||
      _board.PendingSplitCoords.Contains(tile)) {
    return RingPosition::Fixed;
  }
  return model.CellAt(tile) != nullptr ? RingPosition::Cell : RingPosition::Empty;
}

TweenHandle ConveyorLayer::Animate(TileMove move, const ConveyorAnimationConfig& config) {
  // There is a cell here, as `ShiftCells` has just put it down. Its moves also have different
  // ends, so the direction below is never normalised from zero length.
  TileView& cell = *_board.CellAt(move.To);
  const Vec2 from = BoardModel::OffsetToWorld(move.From);
  const Vec2 to = BoardModel::OffsetToWorld(move.To);
  // Neighbouring tiles get a slide; a cell carried past a held-up position jumps.
  if (move.From.ToCubeEvenQ().Distance(move.To.ToCubeEvenQ()) == 1) {
    return PlaySlide(cell, to, config.SlideDuration, Ease::InOutQuad);
  }
  return PlayJump(
      cell, {from, to, glm::normalize(to - from), config.SlideDuration, config.JumpMinScale, config.JumpEdgeDistance});
}

Task<> ConveyorLayer::StayBusyDuringAsync(TweenHandle motion) {
  co_await CancelWith(_board.Work.Token());
  const auto busy = _board.Settle.BeginWork();
  co_await motion;
}

}  // namespace hexfold::board
