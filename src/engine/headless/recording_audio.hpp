#pragma once

#include <deque>
#include <list>
#include <string>

#include "engine/audio/audio_device.hpp"

namespace hexfold::inline engine {

struct PlayedSound {
  // The clip's asset name.
  std::string Clip;
  float Gain = 1;
  float Pitch = 1;
};

struct PlayingLoop {
  std::string Clip;
  float Gain = 1;
  bool IsPaused = false;
};

// Plays nothing, and remembers what it was given.
class RecordingAudio final : public IAudioDevice {
 public:
  static constexpr std::size_t kSoundsKept = 1000;

  void PlayOnce(const AudioClip& clip, float gain, float pitch) override;
  std::unique_ptr<IAudioLoop> StartLoop(const AudioClip& clip, float gain) override;

  // The latest one-shots, oldest first.
  std::deque<PlayedSound> Sounds;
  // The loops that have not been stopped, oldest first.
  const std::list<PlayingLoop>& Loops() const { return _loops; }
  int LoopsStarted = 0;

 private:
  std::list<PlayingLoop> _loops;
};

}  // namespace hexfold::inline engine
