/*
 * Declares one-shot sound playback and its volume controls as an interface, together with the
 * service that implements it. Direct requests name a GameAudioEvent, while private handlers take
 * the typed payloads of cell, currency and booster events. Construction stores the collaborators
 * and builds the volume settings on the platform's preferences; Initialize is a separate step
 * after it.
 */
#pragma once

#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/volume_settings.hpp"
#include "engine/platform/platform.hpp"
#include "foundation/events/board_events.hpp"
#include "foundation/events/event_manager.hpp"
#include "foundation/events/round_events.hpp"
#include "foundation/settings/game_settings.hpp"
#include "meta/audio/audio_config.hpp"
#include "meta/audio/game_audio_event.hpp"
#include "meta/store/bank_service.hpp"

namespace hexfold::meta {

// One-shot sound effects. What happens on the bus sounds by itself; windows and buttons call this.
class IAudioService {
 public:
  virtual ~IAudioService() = default;

  // Plays at scale 1, and being non-virtual it goes through the overload that an implementation
  // overrides.
  void PlaySound(GameAudioEvent event) { PlaySound(event, 1); }
  virtual void PlaySound(GameAudioEvent event, float volumeScale) = 0;

  // These are kept in the preferences.
  virtual void SetSoundVolume(float volume) = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual void MuteAll(bool mute) = 0;
};

// The volume scale of a merge's sounds, which rises along a cascade.
float CascadeVolume(int chainStep);

class AudioService final : public IAudioService, public Object {
 public:
  AudioService(IEventManager& events, const AudioMappingConfig& mapping, IBankService& bank,
               const IGameSettings& settings)
      : _events(events), _mapping(mapping), _bank(bank), _settings(settings) {}
  ~AudioService() override;

  void Initialize();

  using IAudioService::PlaySound;
  // The using-declaration above is needed because this override would otherwise hide the
  // one-argument overload from callers that hold an AudioService.
  void PlaySound(GameAudioEvent event, float volumeScale) override;

  void SetSoundVolume(float volume) override;
  void SetMusicVolume(float volume) override;
  void MuteAll(bool mute) override;

 private:
  template <class Payload = void>
  void PlayOn(CustomEventType kind, GameAudioEvent sound);

  void OnCellMatched(const CellMatchedEvent& match);
  void OnCellUpgraded(const CellUpgradedEvent& upgrade);
  void OnCurrencyChanged(const ChangeCurrencyEvent& change);
  void OnBoosterUsed(const BoosterUsedEvent& use);
  void OnBoosterCellsRemoved(const BoosterCellsRemovedEvent& removal);

  // These four are references that the service does not own, so they must outlive it.
  IEventManager& _events;
  const AudioMappingConfig& _mapping;
  IBankService& _bank;
  const IGameSettings& _settings;
  // Reads the current platform during construction, so the platform must be in place before the
  // service is created.
  VolumeSettings _volumes{IPlatform::Current().Prefs()};
  Ref<AudioSource> _source;
  std::vector<Subscription> _subscriptions;
};

}  // namespace hexfold::meta
