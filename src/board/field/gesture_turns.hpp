#pragma once

#include "board/field/settle_state.hpp"
#include "board/input/hex_input_controller.hpp"
#include "board/round/round_lifetime.hpp"
#include "engine/tasks/task.hpp"

namespace hexfold::board {

// What a gesture on the board means is known only once the actions before it have ended. A booster that waits for its
// turn may undo a move, remove cells, or open a choice that the gesture then answers; a merge, a ring or a pass that is
// still at work changes the cells under the finger. So a gesture made while a booster waits, or pressed while the
// board is not at rest, waits for a turn of its own in the order made, and is taken in its turn as if it were made
// then: a move, a selection, an answer, a purchase, or nothing. A gesture made under the input lock is let go, as
// ever.
class GestureTurns final : public Object {
 public:
  // Not at rest: a walk, a merge check, a refill, a split, a removal, a ring turn or a gravity pass under way or owed,
  // or an action waiting for its turn.
  GestureTurns(SettleState& settle, HexInputController2D& input, const RoundLifetime& round);

  // Holds the gestures back for as long as it exists, and each one made meanwhile until it has had its turn.
  class [[nodiscard]] Hold {
   public:
    explicit Hold(GestureTurns& turns);
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold();

   private:
    GestureTurns& _turns;
  };
  Hold HoldGestures() { return Hold(*this); }

 private:
  SettleState::Waiter WaiterOfHeld() const;
  Task<> TakeInTurnAsync(HexInputController2D::Gesture gesture, SettleState::Waiter waiter);

  SettleState& _settle;
  // A sibling on the board's node, which may go first when the scene is torn down.
  Ref<HexInputController2D> _input;
  const RoundLifetime& _round;
  int _holds = 0;
  // The press under way began while nothing but a gravity pass was due.
  bool _isPressInAPassWait = false;
};

}  // namespace hexfold::board
