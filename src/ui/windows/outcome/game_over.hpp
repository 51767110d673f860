#pragma once

#include "board/config/general_config.hpp"
#include "foundation/states/state_machine.hpp"
#include "ui/windows/core/base_window.hpp"
#include "ui/windows/core/round_presenter.hpp"

namespace hexfold::ui {

class GameOverWindow : public InputLockingWindow {
 public:
  std::string_view Id() const override { return "GameOverWindow"; }
  meta::WindowLayer Layer() const override { return meta::WindowLayer::Popup; }
};

// When a round is over for good: shows the window for a while and returns to the main screen, or replays the level.
class GameOverWindowPresenter : public RoundPresenter {
 public:
  GameOverWindowPresenter(IEventManager& events, meta::IWindowManager& windows, const board::RoundLifetime& round,
                          IStateMachine& states, const board::GeneralConfig& config);

 private:
  void OnRoundStarted() { _replayPending = false; }
  void OnReplayRequested() { _replayPending = true; }
  void OnGameOver();

  Task<> ReplayAsync();
  Task<> ShowAsync();

  IStateMachine& _states;
  const board::GeneralConfig& _config;
  bool _replayPending = false;
};

}  // namespace hexfold::ui
