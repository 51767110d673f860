/*
 * Files each kind under its short class name, for content, and under its type, for injection.
 * Adding a type again replaces its entries.
 */
#include "engine/scene/component_registry.hpp"

namespace hexfold::inline engine {

void ComponentRegistry::Add(const std::type_info& type, const ComponentKind& kind) {
  _byName[ShortTypeName(type)] = kind;
  _byType[type] = kind;
}

const ComponentKind* ComponentRegistry::Find(std::string_view name) const {
  const auto found = _byName.find(name);
  // Stays valid when more kinds are added, since neither map moves its elements.
  return found != _byName.end() ? &found->second : nullptr;
}

const ComponentKind* ComponentRegistry::Find(const std::type_info& type) const {
  const auto found = _byType.find(type);
  return found != _byType.end() ? &found->second : nullptr;
}

}  // namespace hexfold::inline engine
