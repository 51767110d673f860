/*
 * Sends `Pause` when the pause window is shown and `Resume` when a window of this group hides
 * without giving way to another. `HandOverTo` raises a flag that keeps `HideAsync` quiet, then
 * starts showing the next window in place of this one.
 */
#include "ui/windows/menus/pause_windows.hpp"

#include <utility>

namespace hexfold::ui {

namespace {

// A window that fails to appear cannot resume the round, so this does it then.
Task<> HandOverAsync(meta::IWindowManager* windows, IEventManager* events, meta::WindowType next) {
  try {
    co_await windows->ShowAsync({next, meta::WindowQueueMode::Replace});
  } catch (...) {
    events->DispatchEvent(CustomEventType::Resume);
    throw;
  }
}

}  // namespace

Task<> PausedRoundWindow::HideAsync(WindowAnimation animation) {
  co_await BaseWindow::HideAsync(animation);
  if (!_isHandedOver) _events->DispatchEvent(CustomEventType::Resume);
}

void PausedRoundWindow::HandOverTo(meta::WindowType next) {
  // Raised before the show starts, because replacing this window can run its `HideAsync`, which
  // reads the flag.
  _isHandedOver = true;
  // The task gets the manager and the bus as plain pointers, so it does not need this window once
  // it has been replaced.
  HandOverAsync(&Windows(), _events, next).Forget();
}

void PauseWindow::OnCreated() {
  OnClick(_continueButton, [this] { Close(); });
  OnClick(_restartButton, [this] { HandOverTo(meta::WindowType::RestartRound); });
  OnClick(_exitButton, [this] { HandOverTo(meta::WindowType::LeaveRound); });
}

Task<> PauseWindow::ShowAsync(WindowAnimation animation, meta::WindowDataPtr data) {
  Events().DispatchEvent(CustomEventType::Pause);
  return BaseWindow::ShowAsync(animation, std::move(data));
}

}  // namespace hexfold::ui
