#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/audio_device.hpp"
#include "engine/base/c_handle.hpp"

namespace hexfold::inline engine {

// One-shots are decoded once and kept. Loops are decoded as they play, and must not outlive this.
class OpenAlAudio final : public IAudioDevice {
 public:
  // Takes the device over. Without one, everything is silent.
  explicit OpenAlAudio(ALCdevice* device, std::vector<ALCint> attributes = {});
  OpenAlAudio(const OpenAlAudio&) = delete;
  OpenAlAudio& operator=(const OpenAlAudio&) = delete;
  ~OpenAlAudio() override;

  void PlayOnce(const AudioClip& clip, float gain, float pitch) override;
  std::unique_ptr<IAudioLoop> StartLoop(const AudioClip& clip, float gain) override;

  // Tops up the loops, which hold most of a second.
  void Poll();
  void SetSuspended(bool suspended);

 private:
  class Stream;

  // 0 for a clip that cannot be decoded.
  ALuint BufferOf(const AudioClip& clip);
  ALuint TakeVoice();

  CHandle<ALCdevice, alcCloseDevice> _device;
  CHandle<ALCcontext, alcDestroyContext> _context;
  std::map<std::filesystem::path, ALuint> _buffers;
  // The one that was started longest ago comes first.
  std::vector<ALuint> _voices;
  std::vector<Stream*> _streams;
};

}  // namespace hexfold::inline engine
