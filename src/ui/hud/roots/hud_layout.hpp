#pragma once

#include <vector>

#include "board/layout/hud_layout_registry.hpp"

namespace hexfold::ui {

// Groups are told apart by the address of their list, which must stay where it is until it is unregistered.
class HUDLayoutRegistry final : public board::IHUDLayoutRegistry {
 public:
  std::vector<Ref<Node>> ExcludedRects() const override;
  void Register(const std::vector<Ref<Node>>& excludedRects) override { _groups.push_back(&excludedRects); }
  void Unregister(const std::vector<Ref<Node>>& excludedRects) override;

 private:
  std::vector<const std::vector<Ref<Node>>*> _groups;
};

// Keeps the board out of some rectangles of the interface. Each must reach an edge of the screen to have any effect.
class HUDLayoutAnchors : public Component {
 public:
  void Construct(board::IHUDLayoutRegistry& registry);

 protected:
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  std::vector<Ref<Node>> _excludedRects;

  board::IHUDLayoutRegistry* _registry = nullptr;

  HEXFOLD_FIELDS(HUDLayoutAnchors, _excludedRects)
};

}  // namespace hexfold::ui
