#include "board/field/gesture_turns.hpp"

#include "board/field/turns.hpp"
#include "engine/base/scope_guard.hpp"

namespace hexfold::board {

GestureTurns::GestureTurns(SettleState& settle, HexInputController2D& input, const RoundLifetime& round)
    : _settle(settle), _input(&input), _round(round) {
  input.RouteHeldGestures(
      [this] { return !_settle.IsReadyFor(SettleState::Waiter::Check); },
      [this](HexInputController2D::Gesture gesture) {
        TakeInTurnAsync(std::move(gesture), WaiterOfHeld()).Forget("[FieldComponent] TakeInTurnAsync failed: {0}");
      });
  input.OnAnyPress.Add(this, [this] {
    using enum SettleState::Waiter;
    _isPressInAPassWait = _settle.IsReadyFor(Move) && !_settle.IsReadyFor(Action);
  });
}

// Behind a booster or another held gesture, a gesture comes after all that they set off. So does one pressed while the
// actions before were still at work, a gravity pass included; one pressed while only a pass waits to begin is as a move
// made then, which lands before the pass.
SettleState::Waiter GestureTurns::WaiterOfHeld() const {
  using enum SettleState::Waiter;
  return _holds == 0 && _isPressInAPassWait ? Move : Action;
}

GestureTurns::Hold::Hold(GestureTurns& turns) : _turns(turns) {
  if (_turns._holds++ == 0 && _turns._input) _turns._input->HoldGestures();
}

GestureTurns::Hold::~Hold() {
  if (--_turns._holds == 0 && _turns._input) _turns._input->EndHold();
}

Task<> GestureTurns::TakeInTurnAsync(HexInputController2D::Gesture gesture, SettleState::Waiter waiter) {
  co_await CancelWith(_round.Token());
  const Hold held(*this);
  // A gesture given up with its turn, or with the round, leaves no dragged picture behind.
  bool isTaken = false;
  const ScopeGuard lettingGo([this, &gesture, &isTaken] {
    if (!isTaken && _input) _input->LetGo(gesture);
  });
  const auto turn = co_await UntilTurnAsync(_settle.TakeTurn(waiter), _round.Token());
  if (!turn || !_input) co_return;
  const SettleState::FollowUps followUps(_settle);
  isTaken = true;
  _input->Take(gesture);
}

}  // namespace hexfold::board
