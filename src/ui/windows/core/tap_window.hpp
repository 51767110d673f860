#pragma once

#include "engine/graphics/label.hpp"
#include "engine/motion/tween.hpp"
#include "foundation/settings/localization_service.hpp"
#include "ui/windows/core/base_window.hpp"

namespace hexfold::ui {

// A popup that may ask for a tap anywhere, with a pulsing label.
class TapWindow : public InputLockingWindow {
 public:
  void Construct(IEventManager& events, ILocalizationService& localization);

  meta::WindowLayer Layer() const override { return meta::WindowLayer::Popup; }
  Task<> HideAsync(WindowAnimation animation) override;

 protected:
  void OnCreated() override;
  // Called once for each time that a tap was asked for.
  virtual void OnTapped() = 0;

  ILocalizationService& Localization() const { return *_localization; }
  bool HasTapCatcher() const { return static_cast<bool>(_tapCatcher); }
  void SetTapToStartActive(bool active);

 private:
  Ref<Button> _tapCatcher;
  Ref<Label> _tapToStartLabel;
  float _labelPulseMinAlpha = 0.55F;
  float _labelPulseDuration = 1.2F;

  ILocalizationService* _localization = nullptr;
  TweenHandle _labelPulse;

  HEXFOLD_FIELDS(TapWindow, _tapCatcher, _tapToStartLabel, _labelPulseMinAlpha, _labelPulseDuration)
};

}  // namespace hexfold::ui
