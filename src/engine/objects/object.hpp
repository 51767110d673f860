#pragma once

#include "engine/tasks/cancellation.hpp"

namespace hexfold::inline engine {

// Anything whose end others must notice: nodes, components, and services that listen or run tasks. When an object
// goes, its `Ref`s read as empty, its listeners fall silent, and its coroutines and tweens are cancelled.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // Cancelled when the object goes.
  const CancellationToken& Lifetime() const { return _lifetime.Token(); }

 protected:
  // Ends the lifetime while the derived object is still whole, so that the scope guards of its tasks may use it. The
  // scene tree does this for nodes and components; a service with such guards calls it first in its destructor.
  void EndLifetime() { _lifetime.Cancel(); }

 private:
  CancellationSource _lifetime;
};

}  // namespace hexfold::inline engine
