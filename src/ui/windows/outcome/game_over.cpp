/*
 * Ends a round on `GameOver` in one of two ways: it enters `CoreState` again for a replay, or
 * shows the window for a while, closes it and enters `MainState`. `ContinueReplayRequested` raises
 * the flag that picks the replay and `Start` clears it, so the request must arrive before
 * `GameOver`.
 */
#include "ui/windows/outcome/game_over.hpp"

#include <utility>

#include "engine/tasks/waits.hpp"

namespace hexfold::ui {

GameOverWindowPresenter::GameOverWindowPresenter(IEventManager& events, meta::IWindowManager& windows,
                                                 const board::RoundLifetime& round, IStateMachine& states,
                                                 const board::GeneralConfig& config)
    : RoundPresenter(events, windows, round), _states(states), _config(config) {
  events.AddEventListeners(CustomEventType::Start, this, &GameOverWindowPresenter::OnRoundStarted);
  events.AddEventListeners(CustomEventType::ContinueReplayRequested, this, &GameOverWindowPresenter::OnReplayRequested);
  events.AddEventListeners(CustomEventType::GameOver, this, &GameOverWindowPresenter::OnGameOver);
}

// Reading the flag also clears it, so one replay request serves one game over.
void GameOverWindowPresenter::OnGameOver() {
  (std::exchange(_replayPending, false) ? ReplayAsync() : ShowAsync()).Forget();
}

Task<> GameOverWindowPresenter::ReplayAsync() {
  // Every listener must hear `GameOver` before the new round's `Start`.
  co_await NextFrame(_round.Token());
  co_await _states.ChangeState<CoreState>();
}

Task<> GameOverWindowPresenter::ShowAsync() {
  co_await CancelWith(_round.Token());
  co_await ShowForRoundAsync(meta::WindowType::GameOver, nullptr, meta::WindowAnimationType::ScaleIn);
  // A duration of zero or less skips the wait, and the window closes as soon as its show has
  // ended. The transition object lives only for the delay and is gone before the close begins.
  if (_config.GameOverPopupShowDuration > 0) {
    const auto transition = _windows.BeginTransition();
    co_await Delay(_config.GameOverPopupShowDuration);
  }
  co_await _windows.CloseCurrentAsync();
  co_await _states.ChangeState<MainState>();
}

}  // namespace hexfold::ui
