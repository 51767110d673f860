#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "engine/objects/object.hpp"

namespace hexfold::inline engine {

// A weak handle to an `Object`, or to an interface that an `Object` implements. It reads as empty once the object is
// destroyed, and throws when it is dereferenced empty. A plain pointer is for use within one frame; store a `Ref`.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target), _lifetime(target != nullptr ? LifetimeOf(*target) : CancellationToken{}) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return _lifetime.IsCancelled() ? nullptr : _target; }
  explicit operator bool() const { return Get() != nullptr; }

  T* operator->() const {
    if (!*this) throw std::logic_error("The object is missing or has been destroyed.");
    return _target;
  }
  T& operator*() const { return *operator->(); }

  // All empty handles are equal.
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  static const CancellationToken& LifetimeOf(const T& target) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return target.Lifetime();
    } else {
      return dynamic_cast<const Object&>(target).Lifetime();
    }
  }

  T* _target = nullptr;
  CancellationToken _lifetime;
};

}  // namespace hexfold::inline engine
