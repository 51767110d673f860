#pragma once

// The HUD's buttons that open a window.

#include "meta/windows/window_manager.hpp"
#include "ui/hud/buttons/base_button.hpp"

namespace hexfold::ui {

class SettingsButton : public BaseButton {
 public:
  void Construct(meta::IWindowManager& windowManager, meta::IAudioService* audioService);

 protected:
  void OnClick() override;

 private:
  meta::IWindowManager* _windowManager = nullptr;
};

// The "+" on the coin counter.
class ShopButton : public BaseButton {
 public:
  void Construct(meta::IWindowManager& windowManager, meta::IAudioService* audioService);

 protected:
  void OnClick() override;

 private:
  meta::IWindowManager* _windowManager = nullptr;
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
