#pragma once

#include "engine/scene/node.hpp"

namespace hexfold::inline engine {

// Fades, disables or lets touches through its node and everything below. Groups inside groups combine.
class CanvasGroup : public Component {
 public:
  float Alpha = 1;
  // When false, buttons below still stop a touch but do nothing.
  bool Interactable = true;
  // When false, touches pass through everything below. Alpha has no say in this: a clear group still blocks.
  bool BlocksTouches = true;

  HEXFOLD_FIELDS(CanvasGroup, Alpha, Interactable, BlocksTouches)
};

// The product of the alphas of the groups on a node and above it.
inline float InheritedAlpha(const Node& node) {
  const auto* group = node.Find<CanvasGroup>();
  return (group != nullptr ? group->Alpha : 1) * (node.Parent() != nullptr ? InheritedAlpha(*node.Parent()) : 1);
}

}  // namespace hexfold::inline engine
