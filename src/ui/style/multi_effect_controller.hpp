/*
 * Holds the settings of the effect as fields and passes them on to a material. The getters read
 * the fields and never the material, so the setters must keep the two in step.
 */
#pragma once

#include "engine/graphics/graphic.hpp"

namespace hexfold::ui {

// Gives the graphic beside it a lens or a glow, on its own copy of the graphic's material ("multi_effect").
class MultiEffectController : public Component {
 public:
  // The position is what the material receives as `_Mode`: 0, 1 or 2. Reordering the names changes
  // those numbers.
  enum class EffectMode { Default, ConvexLens, NeonGlow };
  BOOST_DESCRIBE_NESTED_ENUM(EffectMode, Default, ConvexLens, NeonGlow)

  EffectMode Mode() const { return _mode; }
  void SetMode(EffectMode mode);
  float LensBend() const { return _lensBend; }
  void SetLensBend(float bend);
  Color GlowColor() const { return _glowColor; }
  void SetGlowColor(Color color);
  float GlowWidth() const { return _glowWidth; }
  void SetGlowWidth(float width);
  float GlowIntensity() const { return _glowIntensity; }
  void SetGlowIntensity(float intensity);
  float GlowPulseSpeed() const { return _glowPulseSpeed; }
  void SetGlowPulseSpeed(float speed);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  EffectMode _mode = EffectMode::Default;
  float _lensBend = 1;
  Color _glowColor{0, 0.8F, 1, 1};
  float _glowWidth = 4;
  float _glowIntensity = 1;
  float _glowPulseSpeed = 0;

  Ref<Graphic> _graphic;
  // Exists from construction, so the setters have something to write to before `OnCreated`, or
  // when there is no graphic.
  MaterialPtr _mat = std::make_shared<Material>();

  HEXFOLD_FIELDS(MultiEffectController, _mode, _lensBend, _glowColor, _glowWidth, _glowIntensity, _glowPulseSpeed)
};

}  // namespace hexfold::ui
