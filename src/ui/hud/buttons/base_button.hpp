#pragma once

#include "engine/scene/component.hpp"
#include "meta/audio/audio_service.hpp"

namespace hexfold::ui {

// A HUD button with a voice: each click runs the action and then plays the click sound. Stands beside a `Button`.
class BaseButton : public Component {
 protected:
  void Construct(meta::IAudioService* audioService) { _audioService = audioService; }
  void OnCreated() override;

  virtual void OnClick() = 0;
  void PlaySound(meta::GameAudioEvent sound) const;

 private:
  meta::IAudioService* _audioService = nullptr;
};

}  // namespace hexfold::ui
