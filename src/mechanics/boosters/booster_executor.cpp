#include "mechanics/boosters/booster_executor.hpp"

#include <utility>

#include "board/field/turns.hpp"
#include "engine/base/log.hpp"

namespace hexfold::mechanics {
namespace {

// A removal must leave a cell on the board.
int LeastTargets(BoosterType type) {
  if (type == BoosterType::RemoveFiveRandom) return 6;
  return type == BoosterType::RemoveOne ? 2 : 0;
}

}  // namespace

BoosterExecutor::BoosterExecutor(meta::IBoosterInventory& inventory, meta::ICurrencyService& currency,
                                 board::IFieldBoosterLayer& field, board::IHistory& history, const IGoalManager& goals,
                                 board::HexInputController2D& input, IEventManager& events,
                                 const IMechanicController& controller, board::FieldComponent& board,
                                 board::RoundLifetime& round)
    : _inventory(inventory),
      _currency(currency),
      _field(field),
      _history(history),
      _goals(goals),
      _input(input),
      _events(events),
      _controller(controller),
      _settle(board.Settle()),
      _gestures(board.Gestures()),
      _round(round) {
  events.AddEventListeners(CustomEventType::RoundLost, this, &BoosterExecutor::OnRoundLost);
  events.AddEventListeners(CustomEventType::GameOver, this, &BoosterExecutor::CancelOpenSelection);
  events.AddEventListeners(CustomEventType::LevelComplete, this, &BoosterExecutor::CancelOpenSelection);
  round.Ended.Add(this, &BoosterExecutor::CancelOpenSelection);
}

bool BoosterExecutor::CanUse(BoosterType type) const {
  if (_field.CountBoosterTargets(type) < LeastTargets(type)) return false;
  if (type == BoosterType::Undo && !_history.CanUndo()) return false;
  return _inventory.GetCount(type) > 0 || _inventory.GetCoinCost(type) > 0;
}

std::optional<BoosterRefusal> BoosterExecutor::Refusal(BoosterType type) const {
  if (!CanUse(type)) return BoosterRefusal::Unusable;
  const int cost = _inventory.GetCoinCost(type);
  const bool canPay = cost <= 0 || _inventory.GetCount(type) > 0 || _currency.Has(CurrencyType::Coins, cost);
  return canPay ? std::nullopt : std::optional(BoosterRefusal::Unaffordable);
}

// What the booster does depends on the board, and a gesture on the board may answer its choice, so every gesture made
// while it waits waits behind it. All that the wait holds lives in this frame, and goes however the wait ends: in the
// booster's turn, or when the round is left.
Task<bool> BoosterExecutor::UntilTurnAsync() {
  co_await CancelWith(_round.Token());
  const board::GestureTurns::Deferral deferred = _gestures.DeferGestures();
  const auto turn =
      co_await board::UntilTurnAsync(_settle.TakeTurn(board::SettleState::TurnKind::Action), _round.Token());
  co_return turn.has_value() && _controller.AcceptsActions();
}

// Once the time is up, the player makes no new action.
Task<> BoosterExecutor::TapAsync(BoosterType type) {
  if (!_controller.AcceptsNewActions()) return CompletedTask();
  return InTurnAsync(type, Caller::Player);
}

// The continue's bonus skips the tap's gate: that gate keeps out what the player does once the time has run out, and
// the bonus is no new action but the end of a continue that the player has paid for. Nor could the gate be shut here:
// the round takes new actions again from `RoundContinued`, which the continue dispatches before it asks for the bonus,
// and the clock stands still from the loss until the bonus is over. A round that ends meanwhile still drops the bonus
// in its turn.
Task<> BoosterExecutor::UseBoosterAsync(BoosterType type) { return InTurnAsync(type, Caller::Continue); }

void BoosterExecutor::Cancel() {
  InTurnAsync(std::nullopt, Caller::Player).Forget("[BoosterExecutor] Cancel failed: {0}");
}

// During a choice, a call of the player's ends it if it names that booster or none, and any other call does nothing.
// Otherwise the booster named is judged and used, and only the player hears why it is refused.
Task<> BoosterExecutor::InTurnAsync(std::optional<BoosterType> type, Caller caller) {
  co_await CancelWith(_round.Token());
  if (!co_await UntilTurnAsync()) co_return;
  if (_selection) {
    if (caller == Caller::Player && type.value_or(_selectionType) == _selectionType) EndChoiceUnpaid();
    co_return;
  }
  if (!type) co_return;
  if (const auto refusal = Refusal(*type)) {
    if (caller == Caller::Player) Refused.Raise(*type, *refusal);
  } else {
    co_await UseInTurnAsync(*type);
  }
}

Task<> BoosterExecutor::UseInTurnAsync(BoosterType type) {
  if (co_await RunAsync(type)) _events.DispatchEvent(CustomEventType::BoosterUsed, BoosterUsedEvent{type});
}

Task<bool> BoosterExecutor::RunAsync(BoosterType type) {
  switch (type) {
    case BoosterType::Undo:
      co_return Undo();
    case BoosterType::RemoveFiveRandom:
      co_return RemoveFiveRandom();
    case BoosterType::RemoveOne:
    case BoosterType::RemoveAllOfType:
    case BoosterType::UpgradeSelected: {
      const Target target = co_await WaitForSelectionAsync(type);
      co_return target.has_value() && UseOn(*target, type);
    }
  }
  Log::Warning("[BoosterExecutor] Unhandled BoosterType: {0}", type);
  co_return false;
}

bool BoosterExecutor::Undo() {
  if (!_history.CanUndo() || !_inventory.TrySpend(BoosterType::Undo)) return false;
  _field.RestoreSnapshot(_history.GetSnapshot());
  _events.DispatchEvent(CustomEventType::UnlockInput);
  return true;
}

bool BoosterExecutor::RemoveFiveRandom() {
  if (!PayAndRecord(BoosterType::RemoveFiveRandom)) return false;
  _field.RemoveFiveRandomBooster();
  return true;
}

bool BoosterExecutor::UseOn(OffsetCoord target, BoosterType type) {
  if (!PayAndRecord(type)) {
    // The panel is waiting to hear how the choice ended.
    _events.DispatchEvent(CustomEventType::BoosterSelectionCancelled);
    return false;
  }
  if (type == BoosterType::RemoveOne) {
    _field.RemoveCellBooster(target);
  } else if (type == BoosterType::RemoveAllOfType) {
    _field.RemoveAllOfTypeBooster(_field.FieldView().GetOr(target)->Type());
  } else {
    _field.UpgradeCellBooster(target);
  }
  return true;
}

bool BoosterExecutor::PayAndRecord(BoosterType type) {
  if (!_inventory.TrySpend(type)) return false;
  _history.TakeSnapshot(_field.FieldView(), _field.BlockerView(), _goals.SnapshotGoalProgresses());
  return true;
}

Task<BoosterExecutor::Target> BoosterExecutor::WaitForSelectionAsync(BoosterType type) {
  const Task<Target> choice = _selection.emplace().GetTask();
  _selectionType = type;
  _field.BeginCellSelection(type);
  _events.DispatchEvent(CustomEventType::BoosterSelectionStarted, BoosterSelectionStartedEvent{type});
  _input.BeginBoosterSelection([this, type](OffsetCoord coord) { return _field.IsBoosterTarget(coord, type); },
                               [this](OffsetCoord coord) { OnTargetChosen(coord); }, [this] { EndChoiceUnpaid(); });
  return choice;
}

void BoosterExecutor::OnTargetChosen(OffsetCoord target) {
  // Before the booster acts: afterwards, this would lift the lock of a cascade that it has set off.
  _events.DispatchEvent(CustomEventType::UnlockInput);
  EndSelection(target);
}

void BoosterExecutor::EndChoiceUnpaid() {
  EndSelection(std::nullopt);
  _events.DispatchEvent(CustomEventType::UnlockInput);
  _events.DispatchEvent(CustomEventType::BoosterSelectionCancelled);
}

void BoosterExecutor::CancelOpenSelection() {
  if (_selection) EndChoiceUnpaid();
}

// Whoever waits for the choice goes on inside this call, so the choice is closed first.
void BoosterExecutor::EndSelection(Target target) {
  _field.EndCellSelection();
  _input.EndBoosterSelection();
  if (auto selection = std::exchange(_selection, std::nullopt)) selection->SetResult(target);
}

}  // namespace hexfold::mechanics
