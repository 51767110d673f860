#pragma once

// A template may leave out any label, icon or button of a view. These skip what is not there.

#include <string>
#include <utility>

#include "engine/graphics/label.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"

namespace hexfold::ui {

inline void SetText(const Ref<Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

inline void SetShown(const Ref<Node>& node, bool isShown) {
  if (node) node->SetActive(isShown);
}

inline void SetShown(const Ref<Component>& component, bool isShown) {
  if (component) component->GetNode().SetActive(isShown);
}

inline void SetInteractable(const Ref<Button>& button, bool isInteractable) {
  if (button) button->SetInteractable(isInteractable);
}

}  // namespace hexfold::ui
