#include "foundation/settings/game_settings.hpp"

#include "engine/platform/platform.hpp"
#include "engine/platform/preferences.hpp"

namespace hexfold::inline foundation {

bool GameSettings::IsOn(std::string_view key) { return IPlatform::Current().Prefs().GetInt(key, 1) == 1; }

void GameSettings::Switch(std::string_view key, bool on) {
  if (IsOn(key) == on) return;
  Preferences& preferences = IPlatform::Current().Prefs();
  preferences.SetInt(key, on ? 1 : 0);
  // On a full disk the switch has still moved, so its listeners must hear of it.
  RunGuarded("Saving the preferences", [&preferences] { preferences.Save(); });
  Changed.Raise();
}

}  // namespace hexfold::inline foundation
