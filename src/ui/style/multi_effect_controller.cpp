/*
 * Each setter stores its value in a field and writes it to `_mat` at once. `OnCreated` may replace
 * that material with a copy of the graphic's, so it then runs the fields through the setters
 * again, and values set earlier are not lost.
 */
#include "ui/style/multi_effect_controller.hpp"

#include "engine/scene/node.hpp"

namespace hexfold::ui {

void MultiEffectController::SetMode(EffectMode mode) {
  _mode = mode;
  _mat->SetInt("_Mode", static_cast<int>(mode));
}

void MultiEffectController::SetLensBend(float bend) {
  _lensBend = bend;
  _mat->SetFloat("_LensBend", bend);
}

void MultiEffectController::SetGlowColor(Color color) {
  _glowColor = color;
  _mat->SetColor("_GlowColor", color);
}

void MultiEffectController::SetGlowWidth(float width) {
  _glowWidth = width;
  _mat->SetFloat("_GlowWidth", width);
}

void MultiEffectController::SetGlowIntensity(float intensity) {
  _glowIntensity = intensity;
  _mat->SetFloat("_GlowIntensity", intensity);
}

void MultiEffectController::SetGlowPulseSpeed(float speed) {
  _glowPulseSpeed = speed;
  _mat->SetFloat("_GlowPulseSpeed", speed);
}

void MultiEffectController::OnCreated() {
  _graphic = GetNode().Find<Graphic>();
  if (!_graphic) return;
  // Changes to the copy leave other users of the shared material alone. A graphic without a
  // material gets the one made by the field's initializer.
  if (const MaterialPtr& shared = _graphic->GetMaterial()) _mat = shared->Copy();
  _graphic->SetMaterial(_mat);
  SetMode(_mode);
  SetLensBend(_lensBend);
  SetGlowColor(_glowColor);
  SetGlowWidth(_glowWidth);
  SetGlowIntensity(_glowIntensity);
  SetGlowPulseSpeed(_glowPulseSpeed);
}

void MultiEffectController::OnDestroyed() {
  // A material that was put on the graphic later is left in place.
  if (_graphic && _graphic->GetMaterial() == _mat) _graphic->SetMaterial(nullptr);
}

}  // namespace hexfold::ui
