#pragma once

#include <utility>

#include "foundation/events/event_manager.hpp"

namespace hexfold::board {

// Locks board input once it is engaged, and unlocks it on every way out.
class InputLock {
 public:
  explicit InputLock(IEventManager& events) : _events(events) {}
  InputLock(const InputLock&) = delete;
  InputLock& operator=(const InputLock&) = delete;
  ~InputLock() {
    if (_isEngaged) _events.DispatchEvent(CustomEventType::UnlockInput);
  }

  void Engage() {
    if (!std::exchange(_isEngaged, true)) _events.DispatchEvent(CustomEventType::LockInput);
  }

 private:
  IEventManager& _events;
  bool _isEngaged = false;
};

}  // namespace hexfold::board
