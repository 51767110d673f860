#include "mechanics/boosters/booster_executor.hpp"

#include <utility>

#include "board/field/turns.hpp"
#include "engine/base/log.hpp"
#include "engine/base/scope_guard.hpp"

namespace hexfold::mechanics {
namespace {

// A removal must leave a cell on the board.
int LeastTargets(BoosterType type) {
  if (type == BoosterType::RemoveFiveRandom) return 6;
  return type == BoosterType::RemoveOne ? 2 : 0;
}

bool NeedsTarget(BoosterType type) {
  return type == BoosterType::RemoveOne || type == BoosterType::RemoveAllOfType || type == BoosterType::UpgradeSelected;
}

}  // namespace

BoosterExecutor::BoosterExecutor(meta::IBoosterInventory& inventory, board::IFieldBoosterLayer& field,
                                 board::IHistory& history, const IGoalManager& goals,
                                 board::HexInputController2D& input, IEventManager& events,
                                 const IMechanicController& controller, board::SettleState& settle,
                                 board::RoundLifetime& round)
    : _inventory(inventory),
      _field(field),
      _history(history),
      _goals(goals),
      _input(input),
      _events(events),
      _controller(controller),
      _settle(settle),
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

// Whatever the player does on the board while the booster waits moves nothing. While one that asks for a target waits,
// each release on the board is an action of its own, to answer the choice in its turn. The booster's turn ends as it
// acts or opens its choice: nothing else can be done until that choice ends, but answers made before it opened.
Task<> BoosterExecutor::UseBoosterAsync(BoosterType type) {
  // Unless an answer made before may yet close the choice, the choice under way takes no other booster.
  if (_selection && _answers == 0) co_return;
  if (_waitingChoice) {
    // As during a choice that has had no answer: the same booster again withdraws the one that waits, and no other is
    // taken.
    if (_waitingChoice->Type == type) Withdraw();
    co_return;
  }
  co_await CancelWith(_round.Token());
  const bool needsTarget = NeedsTarget(type);
  const std::uint64_t run = ++_runs;
  if (needsTarget) _waitingChoice = WaitingChoice{type, run};
  std::optional turn(_settle.TakeTurn(board::SettleState::Action::Other));
  const WaitingAction waiting(*this, needsTarget);
  const bool isTurn = co_await board::UntilTurnAsync(&_settle, &*turn, _round.Token());
  if (_waitingChoice && _waitingChoice->Run == run) _waitingChoice.reset();
  // A withdrawn booster keeps its place, and does nothing in its turn.
  if (!isTurn || _withdrawn.erase(run) > 0 || !_controller.AcceptsMoves()) co_return;
  // The choice of a booster asked for before has had no answer, which this ends or leaves alone as it would then.
  if (_selection) {
    if (_selectionType == type) EndChoiceUnpaid();
    co_return;
  }
  if (!CanUse(type)) co_return;
  turn.reset();
  if (co_await RunAsync(type)) _events.DispatchEvent(CustomEventType::BoosterUsed, BoosterUsedEvent{type});
}

// A release made while a booster waits to ask for a target. In its turn it answers the choice, or is a tap when there
// is no choice open any more, as it would have been one after the other.
void BoosterExecutor::OnHeldRelease(Ref<HexCollider> target) {
  // The choice has an answer now, and a booster asked for after it takes a turn of its own.
  _waitingChoice.reset();
  AnswerAsync(target).Forget("[BoosterExecutor] AnswerAsync failed: {0}");
}

Task<> BoosterExecutor::AnswerAsync(Ref<HexCollider> target) {
  co_await CancelWith(_round.Token());
  const board::SettleState::Turn turn = _settle.TakeTurn(board::SettleState::Action::Other);
  ++_answers;
  const ScopeGuard answered([this] { --_answers; });
  const WaitingAction waiting(*this, true);
  if (co_await board::UntilTurnAsync(&_settle, &turn, _round.Token())) {
    const board::SettleState::Acting acting(_settle);
    _input.TakeHeldRelease(target);
  }
}

BoosterExecutor::WaitingAction::WaitingAction(BoosterExecutor& executor, bool takesReleases) : _executor(executor) {
  ++_executor._waiting;
  if (takesReleases) ++_executor._takingReleases;
  _takesReleases = takesReleases;
  _executor.HoldInput();
}

BoosterExecutor::WaitingAction::~WaitingAction() {
  --_executor._waiting;
  if (_takesReleases) --_executor._takingReleases;
  _executor.HoldInput();
}

// Every change is followed by this, so that the input is held for as long as anything waits.
void BoosterExecutor::HoldInput() {
  if (_waiting == 0) {
    _input.EndBoosterHold();
  } else if (_takingReleases > 0) {
    _input.HoldForBooster([this](Ref<HexCollider> target) { OnHeldRelease(std::move(target)); });
  } else {
    _input.HoldForBooster({});
  }
}

void BoosterExecutor::Withdraw() {
  _withdrawn.insert(_waitingChoice->Run);
  _waitingChoice.reset();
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

// Answers made before still come first: one of them may have chosen a target, and the player's cancel comes after it.
void BoosterExecutor::Cancel() {
  if (_answers > 0) {
    CancelInTurnAsync(_selectionType).Forget("[BoosterExecutor] CancelInTurnAsync failed: {0}");
  } else {
    EndChoiceUnpaid();
  }
}

// The tap on the booster whose choice is open, made while an answer to it waits. When that answer has closed the
// choice, the tap asks for the booster anew, as it would have then.
Task<> BoosterExecutor::CancelInTurnAsync(BoosterType type) {
  co_await CancelWith(_round.Token());
  const board::SettleState::Turn turn = _settle.TakeTurn(board::SettleState::Action::Other);
  const WaitingAction waiting(*this, true);
  if (!co_await board::UntilTurnAsync(&_settle, &turn, _round.Token())) co_return;
  if (_selection) {
    EndChoiceUnpaid();
  } else {
    const board::SettleState::Acting acting(_settle);
    UseBoosterAsync(type).Forget("[BoosterExecutor] UseBoosterAsync failed: {0}");
  }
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
