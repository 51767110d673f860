/*
 * Connects the listener to the platform's pause, focus and quit signals in Construct, and passes
 * these and the frame updates on to the manager given there.
 */
#include "foundation/lifecycle/lifecycle.hpp"

#include "engine/platform/platform.hpp"

namespace hexfold::inline foundation {

void ApplicationLifecycleListener::Construct(ApplicationLifecycleManager& lifecycleManager) {
  _lifecycleManager = &lifecycleManager;
  IPlatform& platform = IPlatform::Current();
  platform.PauseChanged.Add(this, [this](bool isPaused) { _lifecycleManager->OnPause(isPaused); });
  platform.FocusChanged.Add(this, [this](bool hasFocus) { _lifecycleManager->OnFocus(hasFocus); });
  platform.Quitting.Add(this, [this] { _lifecycleManager->OnQuit(); });
}

void ApplicationLifecycleListener::OnUpdate() {
  // Updates do not depend on Construct, so the manager may still be unset.
  if (_lifecycleManager) _lifecycleManager->OnUpdate();
}

}  // namespace hexfold::inline foundation
