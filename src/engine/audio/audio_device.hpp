#pragma once

#include <memory>

#include "engine/audio/audio_clip.hpp"

namespace hexfold::inline engine {

// A clip that plays round and round until this is destroyed.
class IAudioLoop {
 public:
  virtual ~IAudioLoop() = default;

  virtual void SetGain(float gain) = 0;
  virtual void SetPaused(bool paused) = 0;
};

// What a platform gives `AudioSource` to play on. Gains may be above 1. Without a sound card all of it is silent.
class IAudioDevice {
 public:
  virtual ~IAudioDevice() = default;

  virtual void PlayOnce(const AudioClip& clip, float gain, float pitch) = 0;
  virtual std::unique_ptr<IAudioLoop> StartLoop(const AudioClip& clip, float gain) = 0;
};

}  // namespace hexfold::inline engine
