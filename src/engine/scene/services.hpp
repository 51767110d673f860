#pragma once

#include <typeindex>
#include <unordered_map>

namespace hexfold::inline engine {

class Component;
class Node;

// A by-type look-up that serves the `Construct` calls of components made from templates. A scope fills it with the
// services that it owns; what is not here is looked up in the parent.
class Services {
 public:
  explicit Services(const Services* parent = nullptr) : _parent(parent) {}

  // Name the type under which it is found: `Add<IEventManager>(_events)`.
  template <class T>
  void Add(std::type_identity_t<T>& service) {
    _services[typeid(T)] = const_cast<std::remove_const_t<T>*>(&service);
  }
  template <class T>
  T* Find() const {
    return static_cast<T*>(Find(typeid(T)));
  }
  // Throws when the service is missing.
  template <class T>
  T& Get() const {
    return *static_cast<T*>(Get(typeid(T)));
  }

  // Calls `Construct`, if the component has one and has not been injected before. A reference parameter needs its
  // service; a pointer parameter may get none.
  void Inject(Component& component) const;
  // The same for each component on the node and below it, inactive ones included, in tree order.
  void Inject(Node& node) const;

 private:
  void* Find(const std::type_info& type) const;
  void* Get(const std::type_info& type) const;

  const Services* _parent;
  std::unordered_map<std::type_index, void*> _services;
};

}  // namespace hexfold::inline engine
