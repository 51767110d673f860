#include "ui/hud/roots/hud_layout.hpp"

#include "foundation/scopes/injection.hpp"

namespace hexfold::ui {

std::vector<Ref<Node>> HUDLayoutRegistry::ExcludedRects() const {
  std::vector<Ref<Node>> rects;
  for (const auto* group : _groups) {
    for (const Ref<Node>& rect : *group) {
      if (rect && rect->IsActiveInHierarchy()) rects.push_back(rect);
    }
  }
  return rects;
}

void HUDLayoutRegistry::Unregister(const std::vector<Ref<Node>>& excludedRects) {
  if (const auto group = std::ranges::find(_groups, &excludedRects); group != _groups.end()) _groups.erase(group);
}

void HUDLayoutAnchors::OnStarted() { InjectFromApplication(GetNode()); }

// Registering here, not on starting, lets a scene that is injected as it loads fit its first board correctly.
void HUDLayoutAnchors::Construct(board::IHUDLayoutRegistry& registry) {
  _registry = &registry;
  registry.Register(_excludedRects);
}

void HUDLayoutAnchors::OnDestroyed() {
  if (_registry != nullptr) _registry->Unregister(_excludedRects);
}

}  // namespace hexfold::ui
