/*
 * Turns round events and a per-frame idle clock into hints. `Tick` counts only in a running level
 * that is neither suppressed nor waiting for a booster's target; once the idle time is up,
 * `ShowHint` either shows the hand or dispatches an event that names a booster. Presses, blocked
 * moves, locks and the level's end all go through `Hide`, which clears the state of the current
 * hint.
 */
#include "mechanics/hints/hint_service.hpp"

#include <array>
#include <utility>

#include "engine/tasks/frame_clock.hpp"

namespace hexfold::mechanics {
namespace {

constexpr std::array kHintedBoosters{BoosterType::Undo, BoosterType::RemoveOne, BoosterType::RemoveFiveRandom,
                                     BoosterType::UpgradeSelected};

}  // namespace

HintService::HintService(const board::IHintBoard& board, const IGoalManager& goals, IEventManager& events,
                         const HintConfig& config, board::HexInputController2D& input,
                         const meta::IBoosterInventory& inventory, board::RoundLifetime& round,
                         TemplatePtr handTemplate)
    : _board(board),
      _goals(goals),
      _events(events),
      _config(config),
      _input(input),
      _inventory(inventory),
      _round(round),
      _handTemplate(std::move(handTemplate)) {}

void HintService::Start() {
  using enum CustomEventType;
  _input.OnAnyPress.Add(this, &HintService::OnPlayerInput);
  _round.Ended.Add(this, &HintService::OnLevelEnd);
  // `using enum` brings the event `Start` into this scope, where it hides the method of the same
  // name.
  _events.AddEventListeners(Start, this, &HintService::OnLevelStart);
  for (const auto kind : {Stop, LevelComplete, GameOver})
    _events.AddEventListeners(kind, this, &HintService::OnLevelEnd);
  _events.AddEventListeners(MoveBlocked, this, &HintService::ResetIdle);
  for (const auto kind : {LockInput, Pause}) _events.AddEventListeners(kind, this, &HintService::Suppress);
  for (const auto kind : {UnlockInput, Resume, BoosterSelectionCancelled}) {
    _events.AddEventListeners(kind, this, &HintService::Unsuppress);
  }
  _events.AddEventListeners(BoosterSelectionStarted, this, &HintService::OnChoiceStarted);
  // A cancelled choice has two handlers: `Unsuppress` above lifts a lock, and this one closes the
  // choice. A used booster only closes the choice.
  _events.AddEventListeners(BoosterSelectionCancelled, this, &HintService::EndChoice);
  _events.AddEventListeners(BoosterUsed, this, &HintService::OnBoosterUsed);
}

void HintService::Tick() {
  if (!_active || _suppressed || _choosing) return;
  // Runs before the check of `_shown`, so the tooltip timer goes on while the hand is on show.
  TickTooltip();
  if (_shown) return;
  _idle += DeltaTime();
  if (_idle >= _config.IdleSeconds) ShowHint();
}

void HintService::TickTooltip() {
  // The time must be unbroken: the timer starts over when the board drops to the threshold or a
  // booster is being suggested. A board exactly at the threshold does not count as fuller.
  if (_boosterHandActive || _board.FillRatio() <= _config.TooltipFillThreshold) {
    _tooltipTimer = 0;
    return;
  }
  _tooltipTimer += DeltaTime();
  if (_tooltipTimer < _config.BoosterTooltipInterval) return;
  _tooltipTimer = 0;
  _events.DispatchEvent(CustomEventType::HintBoosterTooltip,
                        HintBoosterTooltipEvent{CosmeticRandom().Pick(kHintedBoosters)});
}

void HintService::ShowHint() {
  const std::optional<HintMove> move = MoveFinder::TryFind(_board, _goals.Progresses(), CosmeticRandom());
  const bool isCrowded = _board.FillRatio() > _config.FillThreshold;
  // With the default threshold of 0.5, a board 0.6 full whose best move only prepares a merge gets
  // a booster; a board exactly half full still gets the move.
  if (isCrowded && !(move && move->IsMerge)) {
    _shown = true;
    _boosterHandActive = true;
    _tooltipTimer = 0;
    _events.DispatchEvent(CustomEventType::HintBoosterHand, HintBoosterHandEvent{PickBoosterForHint()});
  } else if (move && _handTemplate) {
    _shown = true;
    ShowHand(*move);
  } else {
    // Nothing could be shown. A full idle wait passes before the next try, so the search over
    // pairs of cells does not run every frame.
    _idle = 0;
  }
}

void HintService::ShowHand(const HintMove& move) {
  // Made at the first hint and then reused, for as long as the reference holds.
  if (!_hand) _hand = _handTemplate->Instantiate(&_board.HintHost()).Find<HintHandView>();
  _hand->Show(_board.LocalOf(move.From), _board.LocalOf(move.To));
}

BoosterType HintService::PickBoosterForHint() const {
  std::vector<BoosterType> owned;
  for (const BoosterType type : kHintedBoosters) {
    if (_inventory.GetCount(type) > 0) owned.push_back(type);
  }
  // Boosters the player owns come first; with none owned, the pick is from the whole list.
  return owned.empty() ? CosmeticRandom().Pick(kHintedBoosters) : CosmeticRandom().Pick(owned);
}

void HintService::Hide() {
  _shown = false;
  _boosterHandActive = false;
  if (_hand) _hand->Hide();
}

void HintService::OnLevelStart() {
  _active = true;
  _suppressed = false;
  _choosing = false;
  ResetIdle();
}

void HintService::OnLevelEnd() {
  _active = false;
  _tooltipTimer = 0;
  Hide();
}

void HintService::OnPlayerInput() {
  // Sent for every press, also outside a level.
  _events.DispatchEvent(CustomEventType::PlayerInteracted);
  ResetIdle();
}

void HintService::ResetIdle() {
  _idle = 0;
  Hide();
}

void HintService::Suppress() {
  _suppressed = true;
  Hide();
}

void HintService::Unsuppress() {
  _suppressed = false;
  _idle = 0;
}

void HintService::OnChoiceStarted(const BoosterSelectionStartedEvent& /*choice*/) {
  _choosing = true;
  Hide();
}

// The idle clock starts again once the choice is over, as it does when a lock is lifted.
void HintService::EndChoice() {
  // A booster used with no choice open leaves the idle clock as it is.
  if (std::exchange(_choosing, false)) _idle = 0;
}

}  // namespace hexfold::mechanics
