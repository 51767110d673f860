/*
 * Counts down in `OnUpdate` while `IsRunning` allows it, and is otherwise driven by the round's
 * events. Each kind of stop has its own flag, so ending one does not lift another.
 */
#include "board/round/core_timer.hpp"

#include "engine/base/format.hpp"
#include "engine/graphics/label.hpp"
#include "engine/scene/node.hpp"
#include "engine/tasks/frame_clock.hpp"
#include "foundation/events/round_events.hpp"

namespace hexfold::board {

void CoreTimer::Construct(IEventManager& events, ILimitSource& levels, IRoundController& round) {
  _levels = &levels;
  _round = &round;
  events.AddEventListeners(CustomEventType::Start, this, &CoreTimer::OnGameStart);
  events.AddEventListeners(CustomEventType::Pause, this, &CoreTimer::Pause);
  events.AddEventListeners(CustomEventType::Resume, this, &CoreTimer::Resume);
  events.AddEventListeners(CustomEventType::GameOver, this, &CoreTimer::StopTimer);
  events.AddEventListeners(CustomEventType::LevelComplete, this, &CoreTimer::StopTimer);
  events.AddEventListeners(CustomEventType::RoundLost, this, &CoreTimer::OnRoundLost);
  events.AddEventListeners(CustomEventType::RoundContinued, this, &CoreTimer::OnRoundContinued);
}

void CoreTimer::ResetComponent() {
  _isOver = true;
  _isPaused = false;
  _isLost = false;
  _isTimed = false;
  _currentTime = 0;
  GetNode().SetActive(false);
}

void CoreTimer::OnGameStart() {
  // Resetting first clears what the last round left, and keeps the node hidden when the level has
  // no time limit.
  ResetComponent();
  const LimitBase* limit = _levels->GetLimit();
  if (limit == nullptr || limit->Type() != LimitType::Time) return;
  _isTimed = true;
  _currentTime = std::max(limit->LimitFloat(), 0.0F);
  _isOver = false;
  GetNode().SetActive(true);
  UpdateDisplay();
}

// At 0 the clock stands still of itself, so the time is up once, until seconds are added.
void CoreTimer::OnUpdate() {
  if (!IsRunning()) return;
  // Clamping makes the exact comparison with 0 below reliable: with 0.01 seconds left and a frame
  // of 0.016, the result is 0 and not -0.006.
  _currentTime = std::max(_currentTime - DeltaTime(), 0.0F);
  UpdateDisplay();
  if (_currentTime == 0) _round->OnTimeUp();
}

// The seconds bought are shown at once, and counted once the continue is over.
void CoreTimer::OnRoundContinued(const RoundContinuedEvent& continued) {
  // `_isLost` stays set here; `RestartAfterContinue` clears it.
  if (!_isTimed) return;
  _currentTime += std::max(continued.AddedSeconds, 0.0F);
  UpdateDisplay();
}

void CoreTimer::UpdateDisplay() {
  const int seconds = RoundToInt(std::floor(_currentTime));
  // The text is set only when the whole second changes. A missing label is tested first, so
  // `_shownSeconds` does not record a second that was never shown.
  if (!_timerText || std::exchange(_shownSeconds, seconds) == seconds) return;
  // Seconds are rounded down: 65.9 gives 65 and reads 01:05, and the last second before the end
  // reads 00:00.
  _timerText->SetText(Format("{0:00}:{1:00}", seconds / 60, seconds % 60));
}

}  // namespace hexfold::board
