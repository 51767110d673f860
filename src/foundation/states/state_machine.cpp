#include "foundation/states/state_machine.hpp"

#include "engine/base/scope_guard.hpp"

namespace hexfold::inline foundation {

// A change holds on to its states: a later change may replace one that is still entering, as on every launch.
Task<> StateMachine::ChangeTo(StateName name) {
  ++_runningChanges;
  const ScopeGuard finished([this] { --_runningChanges; });

  if (const auto leaving = _current) co_await leaving->Exit();
  const auto entering = _create(name);
  _current = entering;
  _currentName = name;
  co_await entering->Enter();
}

}  // namespace hexfold::inline foundation
