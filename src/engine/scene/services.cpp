/*
 * Looks up services by type through a chain of scopes and passes them to components. A scope's own
 * entry hides its parent's; Find gives null when the chain has none, where Get throws.
 */
#include "engine/scene/services.hpp"

#include <stdexcept>

#include "engine/base/format.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/node.hpp"

namespace hexfold::inline engine {

void Services::Inject(Component& component) const {
  const ComponentKind* kind = ComponentRegistry::Current().Find(typeid(component));
  // The flag is tested last, so it is set only on components that have a Construct, and before the
  // call, so that Construct is not run twice.
  if (kind == nullptr || kind->Construct == nullptr || std::exchange(component._isInjected, true)) return;
  kind->Construct(component, *this);
}

void Services::Inject(Node& node) const {
  for (Component* component : node.FindAllInChildren<Component>()) Inject(*component);
}

void* Services::Find(const std::type_info& type) const {
  if (const auto found = _services.find(type); found != _services.end()) return found->second;
  return _parent != nullptr ? _parent->Find(type) : nullptr;
}

void* Services::Get(const std::type_info& type) const {
  void* service = Find(type);
  if (service == nullptr) throw std::logic_error(Format("No {0} is registered.", ShortTypeName(type)));
  return service;
}

}  // namespace hexfold::inline engine
