#pragma once

#include <memory>

#include "engine/audio/audio_device.hpp"
#include "engine/scene/component.hpp"

namespace hexfold::inline engine {

// Plays any number of overlapping one-shots, and loops one clip.
class AudioSource : public Component {
 public:
  // At the source's pitch and volume of this moment. It plays to its end whatever becomes of the source.
  void PlayOneShot(const AudioClip& clip, float volumeScale = 1) const;
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch) { _pitch = pitch; }

  const AudioClipPtr& Clip() const { return _clip; }
  // Stops the loop.
  void SetClip(AudioClipPtr clip);
  // Loops the clip from its beginning.
  void Play();
  void Stop() { _loop.reset(); }
  void Pause() { SetPaused(true); }
  // Goes on from where it was paused. A stopped source stays stopped.
  void UnPause() { SetPaused(false); }
  bool IsPlaying() const { return _loop && !_isPaused; }

  float Volume() const { return _volume; }
  void SetVolume(float volume);
  // A muted loop goes on playing.
  bool IsMuted() const { return _isMuted; }
  void SetMuted(bool muted);

 protected:
  void OnDisabled() override { Stop(); }

 private:
  float Gain() const { return _isMuted ? 0 : _volume; }
  void SetPaused(bool paused);

  AudioClipPtr _clip;
  std::unique_ptr<IAudioLoop> _loop;
  float _volume = 1;
  float _pitch = 1;
  bool _isMuted = false;
  bool _isPaused = false;
};

}  // namespace hexfold::inline engine
