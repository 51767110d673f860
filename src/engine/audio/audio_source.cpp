/*
 * Plays one-shots and a single loop on the platform's audio device. Volume and mute changes reach
 * a running loop at once, while a one-shot keeps the gain it started with.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/base/math.hpp"
#include "engine/platform/platform.hpp"

namespace hexfold::inline engine {

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) const {
  IPlatform::Current().Audio().PlayOnce(clip, Gain() * volumeScale, _pitch);
}

void AudioSource::SetClip(AudioClipPtr clip) {
  Stop();
  _clip = std::move(clip);
}

void AudioSource::Play() {
  Stop();
  // Playing again lifts an earlier pause; without a clip no loop starts.
  _isPaused = false;
  if (_clip) _loop = IPlatform::Current().Audio().StartLoop(*_clip, Gain());
}

void AudioSource::SetVolume(float volume) {
  _volume = Clamp01(volume);
  if (_loop) _loop->SetGain(Gain());
}

void AudioSource::SetMuted(bool muted) {
  _isMuted = muted;
  if (_loop) _loop->SetGain(Gain());
}

void AudioSource::SetPaused(bool paused) {
  _isPaused = paused;
  if (_loop) _loop->SetPaused(paused);
}

}  // namespace hexfold::inline engine
