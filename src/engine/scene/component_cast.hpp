#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>

#include "engine/scene/component.hpp"

namespace hexfold::inline engine {

// A `dynamic_cast` that remembers the classes for which it failed. Walks of the tree ask nearly every component for
// something that it is not, and a failing cast compares the name of each of its bases.
template <class T>
T* ComponentCast(Component& component) {
  static std::array<const std::type_info*, 251> misses{};
  const std::type_info* type = &typeid(component);
  const std::type_info*& miss = misses[reinterpret_cast<std::uintptr_t>(type) % misses.size()];
  if (miss == type) return nullptr;
  T* match = dynamic_cast<T*>(&component);
  if (match == nullptr) miss = type;
  return match;
}

}  // namespace hexfold::inline engine
