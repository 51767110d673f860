/*
 * Turns clicks into requests to the window manager and lets each task go with `Forget`, so no
 * button waits for its window.
 */
#include "ui/hud/buttons/window_buttons.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"

namespace hexfold::ui {

namespace {

constexpr float kSettingsShadowOpacity = 0.5F;

}  // namespace

void WindowButton::Construct(meta::IWindowManager& windowManager, meta::IAudioService* audioService) {
  // Hands the audio service on to the base, without which the click would be silent.
  BaseButton::Construct(audioService);
  _windowManager = &windowManager;
}

meta::ShowWindowRequest SettingsButton::Request() const {
  meta::ShowWindowRequest request(meta::WindowType::Settings, meta::WindowQueueMode::Overlay);
  request.AnimationOverride = meta::WindowAnimationType::Fade;
  request.ShadowOpacity = kSettingsShadowOpacity;
  return request;
}

// Hooks up the `Button` itself, since this class does not derive from `BaseButton`.
void PauseButton::OnCreated() {
  const Ref<Button> button = GetNode().Find<Button>();
  button->OnClick.Add(this, &PauseButton::OnClick);
}

void PauseButton::OnClick() {
  _windowManager->ShowAsync({meta::WindowType::Pause, meta::WindowQueueMode::Replace}).Forget();
}

}  // namespace hexfold::ui
