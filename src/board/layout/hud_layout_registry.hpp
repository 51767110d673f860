#pragma once

#include <vector>

#include "engine/scene/node.hpp"

namespace hexfold::board {

// The rectangles that the HUD occupies, which the board keeps out of.
class IHUDLayoutRegistry {
 public:
  virtual ~IHUDLayoutRegistry() = default;

  // The registered nodes that are active now, in the order of registration.
  virtual std::vector<Ref<Node>> ExcludedRects() const = 0;
  virtual void Register(const std::vector<Ref<Node>>& excludedRects) = 0;
  virtual void Unregister(const std::vector<Ref<Node>>& excludedRects) = 0;
};

}  // namespace hexfold::board
