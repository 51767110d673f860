#pragma once

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace hexfold::ui {

// Makes its node cover the canvas exactly: one axis keeps the artboard's size, the other grows, and the whole is
// scaled.
class ArtboardFitter : public Component {
 protected:
  void OnEnabled() override;
  void OnUpdate() override;

 private:
  Vec2 _artboardSize{1080, 1920};
  Vec2 _lastCanvasSize{0};

  HEXFOLD_FIELDS(ArtboardFitter, _artboardSize)
};

// Scales a design of fixed size until it covers its parent, and shifts the focus as near the centre as it can without
// uncovering an edge.
class CoverScaler : public Component {
 protected:
  void OnEnabled() override { OnUpdate(); }
  void OnUpdate() override;

 private:
  Vec2 _designSize{1080, 1920};
  // In design units from the centre.
  Vec2 _focus{0};

  HEXFOLD_FIELDS(CoverScaler, _designSize, _focus)
};

}  // namespace hexfold::ui
