/*
 * Turns the board's lines by one position and shows it. PlanMoves reads the model and yields
 * moves, ShiftCells applies them, and the cells are then looked up at their destinations and
 * animated from their old places. After the animation time has passed, the destinations and their
 * neighbours go to the merge check in one batch. ResolveDeferredSpawn separately pays off the
 * refills counted in the shared board context.
 */
#include "board/layers/gravity_layer.hpp"

#include <algorithm>

#include "board/animation/cell_motions.hpp"
#include "board/field/merge_resolver.hpp"
#include "board/field/tile_grid.hpp"
#include "board/layers/cell_shift.hpp"
#include "engine/tasks/waits.hpp"

namespace hexfold::board {

namespace {

constexpr float kGravityJumpMinScale = 0.3F;
constexpr float kGravityJumpEdgeDistance = 0.7F;

}  // namespace

// Moves made while a pass was on its way have each put off a refill of their own.
void GravityLayer::ResolveDeferredSpawn() {
  while (_board.SpawnsAfterGravity > 0) {
    // Counted down before the dispatch, so a handler that reads or raises the counter does not see
    // this refill as still owed.
    --_board.SpawnsAfterGravity;
    _board.Events.DispatchEvent(CustomEventType::SpawnNextCells);
  }
}

Task<> GravityLayer::ApplyGravityAsync(int hexDirection, float animDuration) {
  co_await CancelWith(_board.Work.Token());
  std::vector<TileMove> moves = ShiftCells(_board, _modifiers, PlanMoves(hexDirection));
  if (moves.empty()) co_return;
  const auto isSlide = [hexDirection](TileMove move) { return move.To == GravityStep(move.From, hexDirection); };
  // Slides come first and each group keeps its order, which also fixes the order in which tiles
  // reach the merge check.
  std::ranges::stable_partition(moves, isSlide);

  CoordSet touched;
  for (const TileMove& move : moves) {
    TileView& cell = *_board.CellAt(move.To);
    const Vec2 from = BoardModel::OffsetToWorld(move.From);
    const Vec2 to = BoardModel::OffsetToWorld(move.To);
    if (isSlide(move)) {
      PlaySlide(cell, to, animDuration, Ease::InOutQuad);
    } else {
      const Vec2 downhill = glm::normalize(BoardModel::OffsetToWorld(GravityStep(move.From, hexDirection)) - from);
      PlayJump(cell, {from, to, downhill, animDuration, kGravityJumpMinScale, kGravityJumpEdgeDistance});
    }
    touched.Add(move.To);
    for (const OffsetCoord tile : NeighboursOf(move.To)) touched.Add(tile);
  }
  co_await Delay(animDuration);

  _board.JustCreatedCoords.Clear();
  _merges.CheckBatch(touched.ToList());
}

std::vector<TileMove> GravityLayer::PlanMoves(int hexDirection) const {
  const BoardModel& model = _board.Model;
  GravityField field;
  for (const OffsetCoord tile : _grid.CoordsForSale()) field.GapCoords.Add(tile);
  for (const OffsetCoord tile : model.CellsEmpty.Keys()) {
    const bool isGap = model.BlockerEntities.Contains(tile) || _board.PendingSplitCoords.Contains(tile);
    (isGap ? field.GapCoords : field.FieldCoords).Add(tile);
  }

  const auto rotation = BuildGravityRotation(field, hexDirection);
  std::vector<TileMove> moves;
  for (const OffsetCoord from : model.FieldView.Keys()) {
    // The rotation has entries for field tiles only, so a cell standing on a gap finds none and
    // stays put.
    if (const OffsetCoord* to = rotation.Find(from)) moves.push_back({from, *to});
  }
  return moves;
}

}  // namespace hexfold::board
