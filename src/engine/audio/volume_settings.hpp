/*
 * Passes two volumes and a mute flag straight through to the preference store and keeps no copy,
 * so views of one store agree. Volumes are clamped on the way in and again on the way out.
 */
#pragma once

#include "engine/base/math.hpp"
#include "engine/platform/preferences.hpp"

namespace hexfold::inline engine {

// The player's volumes, from 0 to 1, as a view of the preference store: `VolumeSettings(platform.Prefs())`.
class VolumeSettings {
 public:
  explicit VolumeSettings(Preferences& preferences) : _preferences(preferences) {}

  // Both are 0 while everything is muted.
  float SoundVolume() const { return Current(kSound); }
  float MusicVolume() const { return Current(kMusic); }
  bool IsMuted() const { return _preferences.GetInt(kMuted) != 0; }

  void SetSoundVolume(float volume) { _preferences.SetFloat(kSound, Clamp01(volume)); }
  void SetMusicVolume(float volume) { _preferences.SetFloat(kMusic, Clamp01(volume)); }
  void SetMuted(bool muted) { _preferences.SetInt(kMuted, muted ? 1 : 0); }
  void Save() { _preferences.Save(); }

 private:
  static constexpr std::string_view kSound = "audio_sound_volume";
  static constexpr std::string_view kMusic = "audio_music_volume";
  static constexpr std::string_view kMuted = "audio_muted";

  // Muting hides the stored volume without overwriting it: with 0.4 stored, this gives 0 while
  // muted and 0.4 again afterwards.
  float Current(std::string_view key) const { return IsMuted() ? 0 : Clamp01(_preferences.GetFloat(key, 1)); }

  // Borrowed, so the store must outlive this view.
  Preferences& _preferences;
};

}  // namespace hexfold::inline engine
