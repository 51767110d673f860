#pragma once

// The HUD's buttons that open a window.

#include "meta/windows/window_manager.hpp"
#include "ui/hud/buttons/base_button.hpp"

namespace hexfold::ui {

class WindowButton : public BaseButton {
 public:
  void Construct(meta::IWindowManager& windowManager, meta::IAudioService* audioService);

 protected:
  void OnClick() final { _windowManager->ShowAsync(Request()).Forget(); }
  virtual meta::ShowWindowRequest Request() const = 0;

 private:
  meta::IWindowManager* _windowManager = nullptr;
};

class SettingsButton : public WindowButton {
 protected:
  meta::ShowWindowRequest Request() const override;
};

// The "+" on the coin counter.
class ShopButton : public WindowButton {
 protected:
  meta::ShowWindowRequest Request() const override { return {meta::WindowType::Bank, meta::WindowQueueMode::Overlay}; }
};

// Plays no click sound of its own.
class PauseButton : public Component {
 public:
  void Construct(meta::IWindowManager& windowManager) { _windowManager = &windowManager; }

 protected:
  void OnCreated() override;

 private:
  void OnClick();

  meta::IWindowManager* _windowManager = nullptr;
};

}  // namespace hexfold::ui
