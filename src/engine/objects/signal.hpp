#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/log.hpp"
#include "engine/objects/object.hpp"

namespace hexfold::inline engine {

// An event of one service or component. Listeners are called in the order they were added, from a snapshot: one may
// add or remove listeners, or destroy the signal, while it is raised. A listener goes with its owner, so removing is
// only needed to stop listening early.
template <class... Args>
class Signal {
 public:
  void Add(const Object* owner, std::function<void(Args...)> listener) {
    std::erase_if(_listeners, [](const auto& entry) { return !entry->IsLive(); });
    _listeners.push_back(std::make_shared<Listener>(Listener{owner->Lifetime(), std::move(listener)}));
  }

  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Add(Owner* owner, Method method) {
    Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  // Removes every listener of the owner.
  void Remove(const Object* owner) {
    for (const auto& listener : _listeners) listener->IsRemoved |= listener->Owner == owner->Lifetime();
  }

  // A listener that throws is logged, and the others are still called.
  void Raise(Args... args) const {
    for (const auto& listener : Snapshot()) {
      if (listener->IsLive()) RunGuarded("A listener", [&] { listener->Call(args...); });
    }
  }

  // A listener that throws ends the raise, and the exception reaches the caller.
  void RaiseUnguarded(Args... args) const {
    for (const auto& listener : Snapshot()) {
      if (listener->IsLive()) listener->Call(args...);
    }
  }

 private:
  struct Listener {
    bool IsLive() const { return !IsRemoved && !Owner.IsCancelled(); }

    CancellationToken Owner;
    std::function<void(Args...)> Call;
    bool IsRemoved = false;
  };

  std::vector<std::shared_ptr<Listener>> Snapshot() const { return _listeners; }

  std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace hexfold::inline engine
