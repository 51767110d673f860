#pragma once

#include <memory>

#include "engine/desktop/openal_audio.hpp"
#include "engine/headless/recording_audio.hpp"

namespace hexfold::bench {

// Plays what the headless game only records, so that a frame pays for its decoding as it does on the desktop.
class Loudspeaker {
 public:
  void Play(RecordingAudio& recording);

 private:
  OpenAlAudio _device{alcOpenDevice(nullptr)};
  std::unique_ptr<IAudioLoop> _music;
  int _loopsStarted = 0;
};

}  // namespace hexfold::bench
