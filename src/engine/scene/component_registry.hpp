/*
 * Lets code that knows a component only by name or type create it, fill its fields and hand it
 * services. Add<T> captures the class in three plain functions while T is still known. Services
 * later calls Construct through them, and each parameter's type decides how it is looked up.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/base/ambient.hpp"
#include "engine/content/read.hpp"
#include "engine/scene/node_fields.hpp"
#include "engine/scene/services.hpp"

namespace hexfold::inline engine {

struct ComponentKind {
  // Read and Construct cast without a check, so the component must be of the class that the kind
  // was made for.
  std::unique_ptr<Component> (*Create)() = nullptr;
  void (*Read)(const ContentValue& source, Component& component) = nullptr;
  void (*Construct)(Component& component, const Services& services) = nullptr;
};

// The components that content may name, by their class names.
class ComponentRegistry : public Ambient<ComponentRegistry> {
 public:
  template <class T>
  void Add() {
    ComponentKind kind{
        .Create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        .Read = [](const ContentValue& source, Component& component) { Read(source, static_cast<T&>(component)); }};
    // True only for an accessible Construct that is not overloaded. Otherwise the pointer stays
    // null, and Services::Inject passes the component by.
    if constexpr (requires { &T::Construct; }) {
      kind.Construct = [](Component& component, const Services& services) {
        CallWithServices(static_cast<T&>(component), &T::Construct, services);
      };
    }
    Add(typeid(T), kind);
  }

  const ComponentKind* Find(std::string_view name) const;
  const ComponentKind* Find(const std::type_info& type) const;

 private:
  // A pointer parameter is optional and gets null when nothing is registered; a reference is
  // required, and Get throws without it.
  template <class Parameter>
  static Parameter Supply(const Services& services) {
    if constexpr (std::is_pointer_v<Parameter>) {
      return services.Find<std::remove_pointer_t<Parameter>>();
    } else if constexpr (std::is_same_v<Parameter, const Services&>) {
      return services;  // NOLINT(bugprone-return-const-ref-from-parameter): a scope is never a temporary.
    } else {
      return services.Get<std::remove_reference_t<Parameter>>();
    }
  }

  // Base differs from T when Construct is inherited, as the member pointer then names the base
  // class.
  template <class T, class Base, class... Parameters>
  static void CallWithServices(T& component, void (Base::*construct)(Parameters...), const Services& services) {
    (component.*construct)(Supply<Parameters>(services)...);
  }

  void Add(const std::type_info& type, const ComponentKind& kind);

  // The transparent comparison finds a string_view without building a string.
  std::map<std::string, ComponentKind, std::less<>> _byName;
  std::unordered_map<std::type_index, ComponentKind> _byType;
};

}  // namespace hexfold::inline engine
