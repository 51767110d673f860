#pragma once

#include "board/field/settle_state.hpp"
#include "board/input/hex_input_controller.hpp"
#include "board/round/round_lifetime.hpp"
#include "engine/tasks/task.hpp"

namespace hexfold::board {

// When a gesture on the board is taken. The player aims at what the screen shows, however fast they play, so a gesture
// is read as the board is drawn when it is made and answered at once: a tap selects in its own frame, and a move takes
// its turn among the player's actions, behind the moves before it and the work they set off, and ahead of any gravity
// pass or ring turn that has not begun. A booster waiting for its turn is the exception: it may undo a move, remove
// cells or open a choice that the gesture then answers, so a gesture pressed while one waits takes a turn of its own
// behind it, and is taken in that turn as if it were made then. A gesture made under the input lock is let go, as
// ever.
class GestureTurns final : public Object {
 public:
  GestureTurns(SettleState& settle, HexInputController2D& input, const RoundLifetime& round);
  // Ends its turns' tasks while it is still whole, and leaves the input as it found it.
  ~GestureTurns() override;

  // While one exists, a gesture pressed takes a turn of its own, as if it were made then. A booster keeps one while it
  // waits for its turn.
  class [[nodiscard]] Deferral {
   public:
    explicit Deferral(GestureTurns& turns) : _turns(turns) { ++_turns._deferrals; }
    Deferral(const Deferral&) = delete;
    Deferral& operator=(const Deferral&) = delete;
    ~Deferral() { --_turns._deferrals; }

   private:
    GestureTurns& _turns;
  };
  Deferral DeferGestures() { return Deferral(*this); }

  // The one rule, asked at each press.
  HexInputController2D::GestureTurn TurnOfPress() const;

 private:
  Task<> TakeInTurnAsync(HexInputController2D::Gesture gesture);

  SettleState& _settle;
  // A sibling on the board's node, which may go first when the scene is torn down.
  Ref<HexInputController2D> _input;
  const RoundLifetime& _round;
  int _deferrals = 0;
};

}  // namespace hexfold::board
