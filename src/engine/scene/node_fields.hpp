#pragma once

// How a component's `Ref` fields are bound. In content the value is a node's name, or "." for the component's own
// node. The nearest node of that name below counts, else the nearest below a node further up in the same file. A field
// whose key is missing is bound to the node below that is named after it, if there is one.

#include <string_view>
#include <type_traits>

#include "engine/content/content_value.hpp"
#include "engine/scene/node.hpp"

namespace hexfold::inline engine {

namespace detail {

Node& NamedNode(const ContentValue& source);

template <class T>
T* NodeOrComponent(Node& node) {
  if constexpr (std::is_same_v<T, Node>) {
    return &node;
  } else {
    return node.Find<T>();
  }
}

}  // namespace detail

template <class T>
void ReadContent(const ContentValue& source, Ref<T>& field) {
  field = source.IsNull() ? nullptr : detail::NodeOrComponent<T>(detail::NamedNode(source));
  if (!field && !source.IsNull()) source.Fail("the name of a node that has a " + ShortTypeName(typeid(T)));
}

template <class T>
void ReadMissingKey(const ContentValue& owner, std::string_view key, Ref<T>& field) {
  Node* namesake = owner.Context() != nullptr ? owner.Context()->FindChild(key) : nullptr;
  if (namesake != nullptr) field = detail::NodeOrComponent<T>(*namesake);
}

}  // namespace hexfold::inline engine
