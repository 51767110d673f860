/*
 * Each start or user action begins a delay with a renewed token, and the idle callback follows
 * when that delay completes.
 */
#include "foundation/utilities/idle_timer.hpp"

#include "engine/tasks/waits.hpp"

namespace hexfold::inline foundation {

void IdleTimer::Start() { WaitAsync().Forget(); }

void IdleTimer::NotifyUserAction() {
  // The callback runs before the new wait begins.
  if (_onUserAction) _onUserAction();
  Start();
}

Task<> IdleTimer::WaitAsync() {
  co_await Delay(_idleDelay, _wait.Renew());
  if (_onIdle) _onIdle();
}

}  // namespace hexfold::inline foundation
