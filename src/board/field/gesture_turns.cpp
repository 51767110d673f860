#include "board/field/gesture_turns.hpp"

#include "board/field/turns.hpp"

namespace hexfold::board {

GestureTurns::Hold::Hold(GestureTurns& turns) : _turns(turns) {
  if (_turns._holds++ == 0 && _turns._input) {
    _turns._input->HoldGestures([&turns](HexInputController2D::Gesture gesture) {
      turns.TakeInTurnAsync(std::move(gesture)).Forget("[FieldComponent] TakeInTurnAsync failed: {0}");
    });
  }
}

GestureTurns::Hold::~Hold() {
  if (--_turns._holds == 0 && _turns._input) _turns._input->EndHold();
}

Task<> GestureTurns::TakeInTurnAsync(HexInputController2D::Gesture gesture) {
  co_await CancelWith(_round.Token());
  const Hold held(*this);
  const auto turn = co_await UntilTurnAsync(_settle.TakeTurn(SettleState::Waiter::Action), _round.Token());
  if (!turn) co_return;
  const SettleState::FollowUps followUps(_settle);
  if (_input) _input->Take(gesture);
}

}  // namespace hexfold::board
