/*
 * Keeps the level-name switch in the platform's preferences as 1 or 0; a stored value other than 1
 * reads as off.
 */
#include "mechanics/levels/cheat_level_service.hpp"

#include "engine/platform/platform.hpp"
#include "engine/platform/preferences.hpp"

namespace hexfold::mechanics {

bool CheatLevelService::ShowLevelName() const { return IPlatform::Current().Prefs().GetInt(ShowLevelNameKey) == 1; }

void CheatLevelService::SetShowLevelName(bool show) {
  IPlatform::Current().Prefs().SetInt(ShowLevelNameKey, show ? 1 : 0);
}

}  // namespace hexfold::mechanics
