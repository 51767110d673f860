#pragma once

// The pause window and the two confirmations that it leads to. The round stays paused while one of them gives way to
// another, and is resumed however the last one goes.

#include "foundation/states/state_machine.hpp"
#include "ui/windows/core/base_window.hpp"

namespace hexfold::ui {

class PausedRoundWindow : public BaseWindow {
 public:
  void Construct(IEventManager& events) { _events = &events; }

  meta::WindowLayer Layer() const override { return meta::WindowLayer::Overlay; }
  Task<> HideAsync(WindowAnimation animation) override;

 protected:
  IEventManager& Events() const { return *_events; }
  // Gives way to another of these windows.
  void HandOverTo(meta::WindowType next);

 private:
  IEventManager* _events = nullptr;
  bool _isHandedOver = false;
};

class PauseWindow : public PausedRoundWindow {
 public:
  std::string_view Id() const override { return "Pause"; }
  Task<> ShowAsync(WindowAnimation animation, meta::WindowDataPtr data) override;

 protected:
  void OnCreated() override;

 private:
  Ref<Button> _continueButton;
  Ref<Button> _exitButton;
  Ref<Button> _restartButton;

  HEXFOLD_FIELDS(PauseWindow, _continueButton, _exitButton, _restartButton)
};

// "Yes" ends the round by entering a state; "no" goes back to the pause window.
template <class State>
class ConfirmationWindow : public PausedRoundWindow {
 public:
  void Construct(IEventManager& events, IStateMachine& states) {
    PausedRoundWindow::Construct(events);
    _states = &states;
  }

 protected:
  void OnCreated() override {
    OnClick(_yesButton, [this] { CloseThen([states = _states] { states->ChangeState<State>().Forget(); }); });
    OnClick(_noButton, [this] { HandOverTo(meta::WindowType::Pause); });
  }

 private:
  Ref<Button> _yesButton;
  Ref<Button> _noButton;

  IStateMachine* _states = nullptr;

  HEXFOLD_FIELDS(ConfirmationWindow, _yesButton, _noButton)
};

class RestartRoundWindow : public ConfirmationWindow<CoreState> {
 public:
  std::string_view Id() const override { return "RestartRound"; }

  HEXFOLD_DERIVED_FIELDS(RestartRoundWindow, ConfirmationWindow<CoreState>)
};

class LeaveRoundWindow : public ConfirmationWindow<MainState> {
 public:
  std::string_view Id() const override { return "LeaveRound"; }

  HEXFOLD_DERIVED_FIELDS(LeaveRoundWindow, ConfirmationWindow<MainState>)
};

}  // namespace hexfold::ui
