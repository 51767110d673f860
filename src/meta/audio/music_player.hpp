/*
 * Declares the music interface and a player that keeps two voices, one active and one for the
 * outgoing track. Both Play methods hand their configured clip to the same routine, and Stop and
 * OnPause are fades to 0 that differ only in how the source ends up.
 */
#pragma once

#include <array>

#include "engine/audio/audio_source.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "foundation/events/event_manager.hpp"
#include "foundation/settings/game_settings.hpp"
#include "meta/audio/audio_config.hpp"
namespace hexfold::meta {

// Loops the main screen's track or the round's, and cross-fades between them.
class IMusicPlayer {
 public:
  virtual ~IMusicPlayer() = default;

  virtual void PlayMeta() = 0;
  virtual void PlayCore() = 0;
  virtual void Stop() = 0;
};

class MusicPlayer final : public IMusicPlayer, public Object {
 public:
  MusicPlayer(IEventManager& events, const MusicConfig& config, IGameSettings& settings)
      : _events(events), _config(config), _settings(settings) {}
  ~MusicPlayer() override;

  void Initialize();

  void PlayMeta() override { Play(_config.MetaTrack.Clip); }
  void PlayCore() override { Play(_config.CoreTrack.Clip); }
  void Stop() override { Fade(Active(), 0, VoiceEnd::Stop); }

 private:
  // What becomes of a source when its fade completes.
  enum class VoiceEnd { Keep, Stop, Pause };

  // The fade is kept beside its source so that a new one can cancel it.
  struct Voice {
    Ref<AudioSource> Source;
    TweenHandle Fading;
  };

  Voice& Active() { return _voices.at(_activeIndex); }
  void Play(const AudioClipPtr& clip);
  void Fade(Voice& voice, float target, VoiceEnd end);
  void OnPause() { Fade(Active(), 0, VoiceEnd::Pause); }
  void OnResume();
  void ApplyMute();

  IEventManager& _events;
  const MusicConfig& _config;
  IGameSettings& _settings;
  Ref<Node> _node;
  std::array<Voice, 2> _voices;
  // Is 0 or 1, and flips as 1 - index when Play starts a clip.
  std::size_t _activeIndex = 0;
};

}  // namespace hexfold::meta
