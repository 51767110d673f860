#pragma once

#include <functional>

#include "engine/tasks/task.hpp"

namespace hexfold::inline foundation {

// Reports once that the player has done nothing for a while, and again only after a new start or action.
class IdleTimer : public Object {
 public:
  IdleTimer(float idleDelay, std::function<void()> onIdle, std::function<void()> onUserAction = {})
      : _idleDelay(idleDelay), _onIdle(std::move(onIdle)), _onUserAction(std::move(onUserAction)) {}

  void Start();
  void NotifyUserAction();

 private:
  Task<> WaitAsync();

  float _idleDelay;
  std::function<void()> _onIdle;
  std::function<void()> _onUserAction;
  CancellationSource _wait;
};

}  // namespace hexfold::inline foundation
