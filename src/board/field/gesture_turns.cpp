#include "board/field/gesture_turns.hpp"

#include "board/field/turns.hpp"
#include "engine/base/scope_guard.hpp"

namespace hexfold::board {

GestureTurns::GestureTurns(SettleState& settle, HexInputController2D& input, const RoundLifetime& round)
    : _settle(settle), _input(&input), _round(round) {
  input.HoldPressesWhile([this] { return !_settle.IsReadyFor(SettleState::Waiter::Check); },
                         [this](HexInputController2D::Gesture gesture) { HoldAsBusy(std::move(gesture)); });
  input.OnAnyPress.Add(this, [this] {
    using enum SettleState::Waiter;
    _isPressInAPassWait = _settle.IsReadyFor(Move) && !_settle.IsReadyFor(Action);
  });
}

// Pressed while only a gravity pass waits to begin, it is as a move made then, which lands before the pass. Pressed
// while the actions before were still at work, it comes after all that they set off, the pass included.
void GestureTurns::HoldAsBusy(HexInputController2D::Gesture gesture) {
  using enum SettleState::Waiter;
  TakeInTurnAsync(std::move(gesture), _isPressInAPassWait ? Move : Action)
      .Forget("[FieldComponent] TakeInTurnAsync failed: {0}");
}

GestureTurns::Hold::Hold(GestureTurns& turns) : _turns(turns) {
  if (_turns._holds++ == 0 && _turns._input) {
    _turns._input->HoldGestures([&turns](HexInputController2D::Gesture gesture) {
      turns.TakeInTurnAsync(std::move(gesture), SettleState::Waiter::Action)
          .Forget("[FieldComponent] TakeInTurnAsync failed: {0}");
    });
  }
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
