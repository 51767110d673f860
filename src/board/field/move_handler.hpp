#pragma once

#include "board/field/board_context.hpp"
#include "board/input/hex_input_controller.hpp"
#include "board/model/path_search.hpp"
#include "board/round/history.hpp"

namespace hexfold::board {

class MergeResolver;
class TileModifiers;

// The road of one move, from the selection to the merge check.
class MoveHandler final : public Object {
 public:
  MoveHandler(BoardContext& board, HexInputController2D& input, IHistory& history, const IGoalProgressStore& goals,
              const IRoundController& round, TileModifiers& modifiers, MergeResolver& merges);

  // Lets go of the selected cell and its dragged copy, here and in the input.
  void ClearSelection();

 private:
  void OnSelect(HexCollider& collider);
  void OnDeselect();
  void OnPairSelected(HexCollider& fromCollider, HexCollider& toCollider);
  void OnDrag(HexCollider& fromCollider, HexCollider& toCollider);
  void OnDrop(HexCollider& fromCollider, HexCollider& toCollider);

  TileView* MovableCellAt(OffsetCoord coord) const;
  void Select(TileView& cell);
  void Refuse(TileView& cell);
  Task<> WalkAsync(Ref<TileView> cell, Path path);
  Task<> ArriveAsync(Ref<TileView> cell, OffsetCoord from, OffsetCoord to);
  void FinishMove(TileView& cell, OffsetCoord from, OffsetCoord to);
  void BounceNeighbours(OffsetCoord center);

  BoardContext& _board;
  HexInputController2D& _input;
  IHistory& _history;
  const IGoalProgressStore& _goals;
  const IRoundController& _round;
  TileModifiers& _modifiers;
  MergeResolver& _merges;

  Ref<TileView> _selectedTile;
  // The translucent copy that follows a drag; the cell itself stays on its tile.
  Ref<Node> _draggedTile;
};

}  // namespace hexfold::board
