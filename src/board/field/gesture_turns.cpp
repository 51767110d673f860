#include "board/field/gesture_turns.hpp"

#include "board/field/turns.hpp"
#include "engine/base/scope_guard.hpp"

namespace hexfold::board {

GestureTurns::GestureTurns(SettleState& settle, HexInputController2D& input, const RoundLifetime& round)
    : _settle(settle), _input(&input), _round(round) {
  input.RouteGestures([this] { return TurnOfPress(); },
                      [this](HexInputController2D::Gesture gesture) {
                        TakeInTurnAsync(std::move(gesture)).Forget("[FieldComponent] TakeInTurnAsync failed: {0}");
                      });
  settle.WatchPresses([this] { return _input && _input->IsPressingAsMade(); });
}

GestureTurns::~GestureTurns() {
  EndLifetime();
  _settle.WatchPresses({});
  if (_input) _input->RouteGestures({}, {});
}

// A gesture behind another that waits for its turn comes after it too, or the order made would not hold.
HexInputController2D::GestureTurn GestureTurns::TurnOfPress() const {
  using enum HexInputController2D::GestureTurn;
  return _deferrals > 0 ? InItsTurn : AsMade;
}

Task<> GestureTurns::TakeInTurnAsync(HexInputController2D::Gesture gesture) {
  co_await CancelWith(_round.Token());
  // Every gesture pressed meanwhile lines up behind this one.
  const Deferral deferred(*this);
  // A gesture given up with its turn, or with the round, leaves no dragged picture behind.
  bool isTaken = false;
  const ScopeGuard lettingGo([this, &gesture, &isTaken] {
    if (!isTaken && _input) _input->LetGo(gesture);
  });
  const auto turn = co_await UntilTurnAsync(_settle.TakeTurn(SettleState::TurnKind::Action), _round.Token());
  if (!turn || !_input) co_return;
  const SettleState::FollowUps followUps(_settle);
  isTaken = true;
  _input->Take(std::move(gesture));
}

}  // namespace hexfold::board
