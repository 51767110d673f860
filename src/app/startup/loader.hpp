#pragma once

#include "engine/scene/component.hpp"
#include "foundation/scopes/injection.hpp"
#include "foundation/states/state_machine.hpp"

namespace hexfold::app {

// Connects its node to the application scope, for a scene that has no scope of its own.
class LoaderComponent : public Component {
 protected:
  void OnCreated() override { InjectFromApplication(GetNode()); }
};

// Sets off for the main screen in the loader scene's first frame.
class LoaderUI : public Component {
 public:
  void Construct(IStateMachine& stateMachine) { _stateMachine = &stateMachine; }

 protected:
  void OnStarted() override;

 private:
  Ref<IStateMachine> _stateMachine;
};

}  // namespace hexfold::app
