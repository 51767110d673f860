#pragma once

#include <memory>
#include <vector>

#include "board/layout/hud_layout_registry.hpp"
#include "engine/content/asset.hpp"
#include "foundation/safe_area/safe_area_info.hpp"

namespace hexfold::board {

// In canvas units.
struct FieldLayoutConfig : Asset {
  EdgeInsets SafeAreaMargin;
  // Kept free around every rectangle of the HUD.
  float ExcludedRectMargin = 20;

  HEXFOLD_FIELDS(FieldLayoutConfig, SafeAreaMargin, ExcludedRectMargin)
};

// Centres the board in what the safe area and the HUD leave of the screen, and shrinks it where it would not fit.
class FieldSafeZoneFitter final : public Component {
 public:
  void Construct(IHUDLayoutRegistry* hudLayoutRegistry) { _hudLayoutRegistry = hudLayoutRegistry; }

  // `target` is stretched over the screen, and `contentBounds` lie in its own space.
  void Refresh(Node& target, const Rect& contentBounds);
  void Apply();

 protected:
  void OnEnabled() override;
  void OnLateUpdate() override;
  void OnDisabled() override;

 private:
  Rect AvailableRect() const;

  std::vector<Ref<Node>> _excludedRects;
  std::shared_ptr<FieldLayoutConfig> _config;

  IHUDLayoutRegistry* _hudLayoutRegistry = nullptr;
  Ref<Node> _target;
  Rect _contentBounds;
  // The screen size that the layout was last seen to follow; zero when it must be looked at again.
  Vec2 _fittedScreenSize{0};

  HEXFOLD_FIELDS(FieldSafeZoneFitter, _excludedRects, _config)
};

}  // namespace hexfold::board
