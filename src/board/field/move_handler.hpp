#pragma once

#include <algorithm>
#include <cstdint>

#include "board/field/board_context.hpp"
#include "board/input/hex_input_controller.hpp"
#include "board/model/path_search.hpp"
#include "board/round/history.hpp"

namespace hexfold::board {

class MergeResolver;
class TileModifiers;

// The road of one move, from the selection to the merge check, and the purchase of a tile for sale.
//
// Both are the player's actions and take their turns in the order made: a move at the release of its drag or at its
// second tap, a purchase at its tap. Each acts on the board that the actions before it have left. A move is of the
// cell that the player touched, as it was drawn then: in its turn that cell goes to the tile aimed at, or the move is
// refused; it never takes another cell in its place.
class MoveHandler final : public Object {
 public:
  MoveHandler(BoardContext& board, HexInputController2D& input, IHistory& history, const IGoalProgressStore& goals,
              const IRoundController& round, TileModifiers& modifiers, MergeResolver& merges);

  // Lets go of the selected cell and its dragged copy, here and in the input.
  void ClearSelection();

 private:
  void OnSelect(HexCollider& collider, std::uint64_t cell);
  void OnDeselect();
  void OnPairSelected(HexCollider& fromCollider, HexCollider& toCollider);
  void OnDrag(HexCollider& fromCollider, HexCollider& toCollider, std::uint64_t cell);
  void OnDrop(HexCollider& fromCollider, HexCollider& toCollider, std::uint64_t cell);

  enum class Gesture { Taps, Drag };

  bool IsMoving(const TileView& cell) const {
    return std::ranges::any_of(_moving, [&cell](const Ref<TileView>& moving) { return moving.Get() == &cell; });
  }
  void Select(TileView& cell);
  void Refuse(TileView* cell, Gesture gesture, OffsetCoord to);
  Task<> MoveAsync(Ref<TileView> cell, OffsetCoord to, Gesture gesture);
  Task<> GoAsync(Ref<TileView> cell, Path path, Gesture gesture);
  Task<> BuyAsync(OffsetCoord tile);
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
  // Whose moves are under way, walking or waiting for their turns, once for each move. A cell picked up again moves
  // once its move before has ended.
  std::vector<Ref<TileView>> _moving;
  // The translucent copy that follows a drag; the cell itself stays on its tile.
  Ref<Node> _draggedTile;
};

}  // namespace hexfold::board
