/*
 * Switches a component between running and not running, and turns exceptions from its hooks into
 * log lines. A node calls Create before UpdateRunning; later changes pass through UpdateRunning
 * alone, which acts only when the wanted state differs from the present one.
 */
#include "engine/scene/component.hpp"

#include "engine/base/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/world.hpp"

namespace hexfold::inline engine {

void Component::SetEnabled(bool enabled) {
  _isEnabled = enabled;
  UpdateRunning();
}

CancellationToken Component::RunningToken() {
  if (!_isRunning) return CancellationSource{}.Token();
  if (!_running) _running.emplace();
  return _running->Token();
}

std::optional<std::string> Component::Call(void (Component::*hook)()) {
  try {
    (this->*hook)();
    return std::nullopt;
  } catch (const std::exception& error) {
    std::string failure =
        Format("[Engine] {0} on '{1}' failed: {2}", ShortTypeName(typeid(*this)), _node->Name(), error.what());
    Log::Write(LogLevel::Error, failure);
    return failure;
  }
}

void Component::SetUp(void (Component::*hook)()) {
  if (const auto failure = Call(hook)) World::Current().FailSceneOf(*_node, *failure);
}

void Component::Create() {
  // The flag is set before the hook runs, so a nested call cannot create twice.
  if (!std::exchange(_isCreated, true)) SetUp(&Component::OnCreated);
}

void Component::UpdateRunning() {
  const bool shouldRun = _isCreated && _isEnabled && _node->IsActiveInHierarchy();
  if (shouldRun == _isRunning) return;
  // Stored before the hooks, so that one which calls SetEnabled compares with the new state.
  _isRunning = shouldRun;
  if (shouldRun) {
    if (!std::exchange(_isStartQueued, true)) World::Current().QueueStart(*this);
    Call(&Component::OnEnabled);
  } else {
    // Tasks are cancelled before OnDisabled is called.
    if (_running) _running->Renew();
    Call(&Component::OnDisabled);
  }
}

}  // namespace hexfold::inline engine
