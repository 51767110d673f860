/*
 * Turns a button and a pulsing label on and off together, and passes a tap on to the subclass. A
 * tap counts only while the button's node is active, so the subclass first calls
 * SetTapToStartActive(true), which needs Construct to have run.
 */
#include "ui/windows/core/tap_window.hpp"

#include "ui/widgets/optional_parts.hpp"

namespace hexfold::ui {

void TapWindow::Construct(IEventManager& events, ILocalizationService& localization) {
  InputLockingWindow::Construct(events);
  _localization = &localization;
}

void TapWindow::OnCreated() {
  OnClick(_tapCatcher, [this] {
    if (!_tapCatcher->GetNode().IsActive()) return;
    // Off before OnTapped, so that a second click is dropped by the test above and OnTapped may
    // ask for another tap.
    SetTapToStartActive(false);
    OnTapped();
  });
  SetTapToStartActive(false);
}

Task<> TapWindow::HideAsync(WindowAnimation animation) {
  SetTapToStartActive(false);
  return InputLockingWindow::HideAsync(animation);
}

void TapWindow::SetTapToStartActive(bool active) {
  SetShown(_tapCatcher, active);
  if (!_tapToStartLabel) return;
  SetShown(_tapToStartLabel, active);
  _labelPulse.Cancel();
  _tapToStartLabel->SetAlpha(1);
  if (!active) return;

  _tapToStartLabel->SetText(_localization->Get("TapToStart"));
  // With the defaults, one swing from 0.55 to 1 takes 1.2 seconds and a full pulse 2.4.
  _labelPulse =
      Tween::Value(_labelPulseMinAlpha, 1.0F, _labelPulseDuration, [this](float a) { _tapToStartLabel->SetAlpha(a); })
          .WithEase(Ease::InOutSine)
          .WithLoops(Tween::kForever, LoopMode::Yoyo)
          .BoundTo(*this)
          .Play();
}

}  // namespace hexfold::ui
