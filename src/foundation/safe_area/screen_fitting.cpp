#include "foundation/safe_area/screen_fitting.hpp"

#include "engine/scene/world.hpp"

namespace hexfold::inline foundation {

namespace {

void AttachLandscapeScalers(const Scene& scene) {
  if (scene.Name() != "Main" && scene.Name() != "UI" && scene.Name() != "Core") return;
  for (const Node* root : scene.Roots()) {
    for (const CanvasScaler* scaler : root->FindAllInChildren<CanvasScaler>()) {
      Node& node = scaler->GetNode();
      if (scaler->Mode == ScaleMode::ScaleWithScreenSize && node.Find<LandscapeCanvasScaler>() == nullptr) {
        node.Add<LandscapeCanvasScaler>();
      }
    }
  }
}

}  // namespace

void SafeAreaRectApplier::Apply(SafeAreaInsets insets, ScreenOrientation /*orientation*/) {
  _appliedScale = _canvas ? _canvas->ScaleFactor() : 1;
  GetNode().SetOffsets(Vec2{insets.Left, insets.Bottom} / _appliedScale,
                       -Vec2{insets.Right, insets.Top} / _appliedScale);
}

void SafeAreaRectApplier::OnCreated() { GetNode().SetAnchors(Vec2{0}, Vec2{1}); }

void SafeAreaRectApplier::OnEnabled() {
  _canvas = GetNode().FindInParents<Canvas>();
  ApplyCurrent();
  SafeAreaInfo::InsetsChanged.Add(this, &SafeAreaRectApplier::Apply);
  SafeAreaInfo::OrientationChanged.Add(this, &SafeAreaRectApplier::Apply);
}

// The same pixels are another number of canvas units once the window has been resized.
void SafeAreaRectApplier::OnUpdate() {
  if (_canvas && _canvas->ScaleFactor() != _appliedScale) ApplyCurrent();
}

void SafeAreaRectApplier::OnDisabled() {
  SafeAreaInfo::InsetsChanged.Remove(this);
  SafeAreaInfo::OrientationChanged.Remove(this);
}

void SafeAreaRectApplier::ApplyCurrent() { Apply(SafeAreaInfo::Insets(), SafeAreaInfo::CurrentOrientation()); }

void LandscapeCanvasScaler::Install(const Object& owner) {
  World::Current().SceneLoaded.Add(&owner, AttachLandscapeScalers);
  for (const auto& scene : World::Current().Scenes()) AttachLandscapeScalers(*scene);
}

void LandscapeCanvasScaler::OnCreated() {
  _scaler = GetNode().Find<CanvasScaler>();
  _authoredReference = _scaler->ReferenceResolution;
  _authoredMode = _scaler->MatchMode;
  OnUpdate();
}

void LandscapeCanvasScaler::OnUpdate() {
  const Vec2 size = Screen::Current().Size;
  const bool isLandscape = size.x > size.y;
  if (_isLandscape == isLandscape) return;
  _isLandscape = isLandscape;
  _scaler->ReferenceResolution = isLandscape ? LandscapeReference : _authoredReference;
  _scaler->MatchMode = isLandscape ? ScreenMatchMode::Expand : _authoredMode;
}

}  // namespace hexfold::inline foundation
