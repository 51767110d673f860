#pragma once

#include <string_view>

#include "engine/objects/signal.hpp"

namespace hexfold::inline foundation {

// The player's three switches, all on at first.
class IGameSettings {
 public:
  virtual ~IGameSettings() = default;

  virtual bool MusicOn() const = 0;
  virtual void SetMusicOn(bool on) = 0;
  virtual bool SoundOn() const = 0;
  virtual void SetSoundOn(bool on) = 0;
  virtual bool VibrationOn() const = 0;
  virtual void SetVibrationOn(bool on) = 0;

  // After any of them has really changed.
  Signal<> Changed;
};

// Keeps the switches in the preference store, outside the save.
class GameSettings final : public IGameSettings {
 public:
  static constexpr std::string_view MusicKey = "settings_music";
  static constexpr std::string_view SoundKey = "settings_sound";
  static constexpr std::string_view VibrationKey = "settings_vibration";

  bool MusicOn() const override { return IsOn(MusicKey); }
  void SetMusicOn(bool on) override { Switch(MusicKey, on); }
  bool SoundOn() const override { return IsOn(SoundKey); }
  void SetSoundOn(bool on) override { Switch(SoundKey, on); }
  bool VibrationOn() const override { return IsOn(VibrationKey); }
  void SetVibrationOn(bool on) override { Switch(VibrationKey, on); }

 private:
  static bool IsOn(std::string_view key);
  void Switch(std::string_view key, bool on);
};

}  // namespace hexfold::inline foundation
