/*
 * Starts the level intro at LevelReady: waits for the board to settle, then for a configured
 * delay, and asks for the window with a description of the level. The flow goes on by itself after
 * the event handler returns. The round's token ends it early, and so does a lost or completed
 * level, through _flow.
 */
#include "ui/windows/intro/enter_level_presenter.hpp"

#include "engine/base/log.hpp"
#include "engine/tasks/waits.hpp"
#include "ui/windows/intro/enter_level_window.hpp"

namespace hexfold::ui {

EnterLevelWindowPresenter::EnterLevelWindowPresenter(IEventManager& events, meta::IWindowManager& windows,
                                                     const board::RoundLifetime& round,
                                                     const mechanics::ILevelManager& levels,
                                                     const board::SettleState& board,
                                                     const board::GeneralConfig& config)
    : RoundPresenter(events, windows, round), _levels(levels), _board(board), _config(config) {
  events.AddEventListeners(CustomEventType::LevelReady, this, &EnterLevelWindowPresenter::OnLevelReady);
  // An intro that came after the round was decided would displace the window that says so.
  events.AddEventListeners(CustomEventType::RoundLost, this, &EnterLevelWindowPresenter::OnRoundLost);
  events.AddEventListeners(CustomEventType::LevelComplete, this, &EnterLevelWindowPresenter::OnLevelComplete);
}

void EnterLevelWindowPresenter::OnLevelReady() {
  _flow = IntroduceAsync();
  _flow.Forget();
}

Task<> EnterLevelWindowPresenter::IntroduceAsync() {
  constexpr double kSettleTimeoutSeconds = 5;
  co_await CancelWith(_round.Token());
  const auto transition = _windows.BeginTransition();

  // Limits the wait by the real clock: a board that is still not settled after 5 seconds gets a
  // warning in the log, and the window is shown anyway.
  const double deadline = TimeNow(TimeKind::Real) + kSettleTimeoutSeconds;
  // Tested before the first wait, so a board that is already settled costs no frame.
  while (!_board.IsReadyFor(board::SettleState::Waiter::Settled)) {
    if (TimeNow(TimeKind::Real) > deadline) {
      Log::Warning("[EnterLevelWindowPresenter] IsSettled timeout — показуємо вікно попри це.");
      break;
    }
    co_await NextFrame();
  }
  // Applies after a timeout too. With the board settled at 2 seconds and a delay of 0.5, the
  // window is asked for at about 2.5. Zero or less skips the wait.
  if (_config.EnterLevelWindowDelay > 0) co_await Delay(_config.EnterLevelWindowDelay);

  co_await ShowForRoundAsync(meta::WindowType::EnterLevel, DescribeLevel(), meta::WindowAnimationType::ScaleIn,
                             _config.EnterLevelWindowShadowOpacity);
}

meta::WindowDataPtr EnterLevelWindowPresenter::DescribeLevel() const {
  auto level = std::make_shared<EnterLevelWindowData>();
  // The range is taken from two calls, so both have to give the same container.
  level->Goals.assign(_levels.GetGoals().begin(), _levels.GetGoals().end());
  // Without a gravity config HasGravity stays false, and the window keeps its gravity section
  // hidden.
  if (const auto& gravity = _levels.GetGravityConfig()) {
    level->HasGravity = true;
    level->GravityFrequencyTurns = gravity->FrequencyTurns;
    level->GravityDirection = gravity->Direction;
  }
  level->CountMatch = _config.CountMatch;
  level->MergeMultiplier = _config.MergeMultiplier;
  return level;
}

}  // namespace hexfold::ui
