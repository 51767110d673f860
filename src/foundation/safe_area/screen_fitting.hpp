#pragma once

#include <optional>

#include "engine/objects/object.hpp"
#include "engine/ui/canvas.hpp"
#include "foundation/safe_area/safe_area_info.hpp"

namespace hexfold::inline foundation {

// Stretches its node over the part of its parent that lies in the safe area. The parent should fill the screen.
class SafeAreaRectApplier : public Component {
 public:
  void Apply(SafeAreaInsets insets, ScreenOrientation orientation);

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnUpdate() override;
  void OnDisabled() override;

 private:
  void ApplyCurrent();

  Ref<Canvas> _canvas;
  float _appliedScale = 1;
};

// Beside a canvas scaler: keeps the whole interface in view on a screen that is wider than high.
class LandscapeCanvasScaler : public Component {
 public:
  static constexpr Vec2 LandscapeReference{1080, 1920};

  // Adds one to each scaling canvas of the game's scenes, loaded now or later, for as long as `owner` exists.
  static void Install(const Object& owner);

 protected:
  void OnCreated() override;
  void OnUpdate() override;

 private:
  Ref<CanvasScaler> _scaler;
  Vec2 _authoredReference{0};
  ScreenMatchMode _authoredMode{};
  std::optional<bool> _isLandscape;
};

}  // namespace hexfold::inline foundation
