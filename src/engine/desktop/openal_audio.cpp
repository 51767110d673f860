/*
 * Plays Ogg Vorbis files through OpenAL. A one-shot is decoded whole into a buffer kept per file,
 * and sounds on a source from a pool of reused voices. A loop is a Stream with a source of its own
 * and five small buffers: played ones come back, are refilled from the file and queued again.
 * Streams enter themselves in the list that Poll walks and leave it when destroyed. Every OpenAL
 * call here relies on the context that the constructor makes current.
 */
#include "engine/desktop/openal_audio.hpp"

#include <algorithm>
#include <array>
#include <span>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/base/log.hpp"

namespace hexfold::inline engine {

namespace {

constexpr std::size_t kMaxVoices = 32;
constexpr float kMaxGain = 8;

// A file that cannot be decoded is logged, and has no frames.
class VorbisFile {
 public:
  explicit VorbisFile(const std::filesystem::path& file)
      : _decoder(stb_vorbis_open_filename(file.c_str(), nullptr, nullptr)) {
    if (!_decoder) Log::Error("[Audio] {0}: expected an Ogg Vorbis file", file.filename().string());
  }

  std::size_t Length() const { return _decoder ? stb_vorbis_stream_length_in_samples(_decoder.get()) : 0; }

  // Fills the buffer with that many frames, going on from the beginning where the file ends. False for an empty file.
  bool Fill(ALuint buffer, std::size_t frames) {
    if (!_decoder || frames == 0) return false;
    const stb_vorbis_info info = stb_vorbis_get_info(_decoder.get());
    const int channels = std::min(info.channels, 2);
    _samples.resize(frames * static_cast<std::size_t>(channels));
    for (std::span<short> rest = _samples; !rest.empty();) {
      std::size_t count = Decode(rest, channels);
      // A count of 0 marks the end of the file. With 3000 stereo frames left of 8192 wanted, the
      // passes yield 6000 shorts, then 0, then after the seek up to 10384 more. A second 0 means
      // that nothing can be decoded, and giving up keeps the loop from running forever.
      if (count == 0 && stb_vorbis_seek_start(_decoder.get()) != 0) count = Decode(rest, channels);
      if (count == 0) return false;
      rest = rest.subspan(count);
    }
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, _samples.data(),
                 static_cast<ALsizei>(std::span(_samples).size_bytes()), static_cast<ALsizei>(info.sample_rate));
    return true;
  }

 private:
  std::size_t Decode(std::span<short> samples, int channels) {
    // The decoder is told its room in shorts but answers in frames, so 100 stereo frames become a
    // count of 200.
    const int count = channels * stb_vorbis_get_samples_short_interleaved(_decoder.get(), channels, samples.data(),
                                                                          static_cast<int>(samples.size()));
    return static_cast<std::size_t>(count);
  }

  CHandle<stb_vorbis, stb_vorbis_close> _decoder;
  std::vector<short> _samples;
};

class SilentLoop final : public IAudioLoop {
 public:
  void SetGain(float /*gain*/) override {}
  void SetPaused(bool /*paused*/) override {}
};

ALuint NewSource() {
  ALuint source = 0;
  alGenSources(1, &source);
  // A source's maximum gain starts at 1, which would hold back anything louder.
  alSourcef(source, AL_MAX_GAIN, kMaxGain);
  return source;
}

ALint SourceValue(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

}  // namespace

class OpenAlAudio::Stream final : public IAudioLoop {
 public:
  Stream(std::vector<Stream*>& streams, const AudioClip& clip, float gain) : _streams(streams), _file(clip.File()) {
    _streams.push_back(this);
    alGenBuffers(kBufferCount, _buffers.data());
    _spare.assign(_buffers.begin(), _buffers.end());
    SetGain(gain);
    Feed();
  }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
  ~Stream() override {
    std::erase(_streams, this);
    // The source goes first, since OpenAL refuses to delete a buffer that a source still holds.
    alDeleteSources(1, &_source);
    alDeleteBuffers(kBufferCount, _buffers.data());
  }

  void SetGain(float gain) override { alSourcef(_source, AL_GAIN, gain); }
  void SetPaused(bool paused) override {
    _isPaused = paused;
    if (paused) alSourcePause(_source);
    // After a pause the source does not count as playing, so Feed starts it again; when pausing,
    // Feed returns at once.
    Feed();
  }

  // Decodes one buffer at most, so that no frame pays for more.
  void Feed() {
    if (_isPaused) return;
    // The state is read first: a source that ran dry has then played every buffer, and none is heard twice.
    const bool isPlaying = SourceValue(_source, AL_SOURCE_STATE) == AL_PLAYING;
    for (ALint played = SourceValue(_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
      alSourceUnqueueBuffers(_source, 1, &_spare.emplace_back());
    }
    if (!_spare.empty() && _file.Fill(_spare.back(), kBufferFrames)) {
      alSourceQueueBuffers(_source, 1, &_spare.back());
      _spare.pop_back();
    }
    // With all five buffers spare nothing is queued, as for a file that cannot be decoded, so
    // there is nothing to start. After the constructor's Feed four are spare, and the source
    // starts on a single buffer.
    if (!isPlaying && _spare.size() < _buffers.size()) alSourcePlay(_source);
  }

 private:
  static constexpr int kBufferCount = 5;
  static constexpr std::size_t kBufferFrames = 8192;

  std::vector<Stream*>& _streams;
  VorbisFile _file;
  ALuint _source = NewSource();
  std::array<ALuint, kBufferCount> _buffers{};
  std::vector<ALuint> _spare;
  bool _isPaused = false;
};

// The attributes come in pairs without the closing 0, which is added here.
OpenAlAudio::OpenAlAudio(ALCdevice* device, std::vector<ALCint> attributes) : _device(device) {
  // Nothing here has a place in space, so headphones get no spatial filter.
  attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
  if (_device) _context.reset(alcCreateContext(_device.get(), attributes.data()));
  if (_context) {
    alcMakeContextCurrent(_context.get());
  } else {
    Log::Info("[Audio] No sound device; the game runs silent.");
  }
}

OpenAlAudio::~OpenAlAudio() {
  if (!_context) return;
  alDeleteSources(static_cast<ALsizei>(_voices.size()), _voices.data());
  // The voices are deleted before this, so they no longer hold the buffers. Deleting the 0 of a
  // clip that failed does nothing.
  for (const auto& [file, buffer] : _buffers) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
}

void OpenAlAudio::PlayOnce(const AudioClip& clip, float gain, float pitch) {
  const ALuint buffer = _context ? BufferOf(clip) : 0;
  if (buffer == 0) return;
  const ALuint voice = TakeVoice();
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(voice, AL_GAIN, std::clamp(gain, 0.0F, kMaxGain));
  alSourcef(voice, AL_PITCH, pitch);
  alSourcePlay(voice);
}

std::unique_ptr<IAudioLoop> OpenAlAudio::StartLoop(const AudioClip& clip, float gain) {
  if (!_context) return std::make_unique<SilentLoop>();
  return std::make_unique<Stream>(_streams, clip, gain);
}

void OpenAlAudio::Poll() {
  for (Stream* stream : _streams) stream->Feed();
}

void OpenAlAudio::SetSuspended(bool suspended) {
  // This halts the whole device, so voices and loops keep their state and their place.
  if (_context) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_device.get());
}

ALuint OpenAlAudio::BufferOf(const AudioClip& clip) {
  const auto [entry, isNew] = _buffers.try_emplace(clip.File(), 0);
  ALuint& buffer = entry->second;
  // A clip that fails stays in the map as 0, so its file is opened and logged only once.
  if (isNew) {
    VorbisFile file(clip.File());
    alGenBuffers(1, &buffer);
    if (!file.Fill(buffer, file.Length())) {
      alDeleteBuffers(1, &buffer);
      buffer = 0;
    }
  }
  return buffer;
}

// An idle voice, else a new one, else the one that has played longest.
ALuint OpenAlAudio::TakeVoice() {
  auto voice = std::ranges::find_if(_voices, [](ALuint v) { return SourceValue(v, AL_SOURCE_STATE) != AL_PLAYING; });
  if (voice == _voices.end()) {
    if (_voices.size() < kMaxVoices) return _voices.emplace_back(NewSource());
    voice = _voices.begin();
  }
  // Moves the chosen voice to the end and keeps the others in order: a, b, c with b idle becomes
  // a, c, b.
  std::rotate(voice, voice + 1, _voices.end());
  // OpenAL does not change the buffer of a source that is playing or paused, so PlayOnce needs it
  // stopped.
  alSourceStop(_voices.back());
  return _voices.back();
}

}  // namespace hexfold::inline engine
