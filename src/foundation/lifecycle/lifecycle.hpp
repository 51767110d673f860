#pragma once

#include "engine/objects/signal.hpp"
#include "engine/scene/component.hpp"

namespace hexfold::inline foundation {

// Lets plain services hear of pause, focus, quit and frames. A listener that throws ends that raise.
class ApplicationLifecycleManager : public Object {
 public:
  void OnPause(bool isPaused) const { Pause.RaiseUnguarded(isPaused); }
  void OnFocus(bool hasFocus) const { Focus.RaiseUnguarded(hasFocus); }
  void OnQuit() const { Quit.RaiseUnguarded(); }
  void OnUpdate() const { Update.RaiseUnguarded(); }

  Signal<bool> Pause;
  Signal<bool> Focus;
  Signal<> Quit;
  Signal<> Update;
};

// Forwards the platform's callbacks to the manager, from its `Construct` on.
class ApplicationLifecycleListener : public Component {
 public:
  void Construct(ApplicationLifecycleManager& lifecycleManager);

 protected:
  void OnUpdate() override;

 private:
  Ref<ApplicationLifecycleManager> _lifecycleManager;
};

}  // namespace hexfold::inline foundation
