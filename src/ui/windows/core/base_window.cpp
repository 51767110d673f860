/*
 * Runs a window from show to hide. `ShowAsync` leaves the controls dead until the manager calls
 * `EndShow`, and `HideAsync` turns them off again before its animation. Handlers and closing also
 * depend on `IsCurrent`, which turns false once the token from `BecomeCurrent` is cancelled.
 */
#include "ui/windows/core/base_window.hpp"

#include <stdexcept>
#include <utility>

#include "engine/base/format.hpp"

namespace hexfold::ui {

namespace {

// A free function, because the window's own tasks end with it.
Task<> RunAfter(Task<> close, std::function<void()> step) {
  // Both arguments are taken by value, so they live in the coroutine's frame and outlast the
  // window.
  co_await close;
  step();
}

}  // namespace

WindowView BaseWindow::View() const {
  auto* group = GetNode().Find<CanvasGroup>();
  if (group == nullptr) throw std::runtime_error(Format("The window '{0}' has no canvas group.", Id()));
  return {*group, GetNode()};
}

Task<> BaseWindow::ShowAsync(WindowAnimation animation, meta::WindowDataPtr /*data*/) {
  // Set before the node is activated, so that the window does not appear at full opacity ahead of
  // its animation.
  View().Group.Alpha = 0;
  View().Group.Interactable = false;
  GetNode().SetActive(true);
  co_await animation->PlayShowAsync(View());
}

Task<> BaseWindow::HideAsync(WindowAnimation animation) {
  View().Group.Interactable = false;
  co_await animation->PlayHideAsync(View());
  GetNode().SetActive(false);
}

void BaseWindow::BecomeCurrent(meta::IWindowManager& windows, CancellationToken whileCurrent) {
  _windows = &windows;
  _whileCurrent = std::move(whileCurrent);
}

void BaseWindow::EndShow() { View().Group.Interactable = true; }

void BaseWindow::OnClick(const Ref<Button>& button, std::function<void()> handler) {
  if (button) WhileCurrent(button->OnClick, std::move(handler));
}

void BaseWindow::WhileCurrent(Signal<>& signal, std::function<void()> handler) {
  signal.Add(this, [this, handler = std::move(handler)] {
    // Checked when the signal fires, not when the handler is added, so a second tap after a close
    // does nothing.
    if (IsCurrent()) handler();
  });
}

void BaseWindow::Close() {
  if (IsCurrent()) _windows->CloseCurrentAsync().Forget();
}

void BaseWindow::CloseThen(std::function<void()> step) {
  if (IsCurrent()) RunAfter(_windows->CloseCurrentAsync(), std::move(step)).Forget();
}

Task<> InputLockingWindow::ShowAsync(WindowAnimation animation, meta::WindowDataPtr data) {
  _holdsLock = true;
  _events->DispatchEvent(CustomEventType::LockInput);
  co_await BaseWindow::ShowAsync(animation, std::move(data));
}

Task<> InputLockingWindow::HideAsync(WindowAnimation animation) {
  co_await BaseWindow::HideAsync(animation);
  // A window hidden before its show began holds no lock and sends no unlock, and a repeated hide
  // sends no second one.
  if (std::exchange(_holdsLock, false)) _events->DispatchEvent(CustomEventType::UnlockInput);
}

}  // namespace hexfold::ui
