#pragma once

#include "meta/audio/game_audio_event.hpp"

namespace hexfold::meta {

// One-shot sound effects. What happens on the bus sounds by itself; windows and buttons call this.
class IAudioService {
 public:
  virtual ~IAudioService() = default;

  void PlaySound(GameAudioEvent event) { PlaySound(event, 1); }
  virtual void PlaySound(GameAudioEvent event, float volumeScale) = 0;

  // These are kept in the preferences.
  virtual void SetSoundVolume(float volume) = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual void MuteAll(bool mute) = 0;
};

}  // namespace hexfold::meta
