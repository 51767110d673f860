/*
 * Adds the panel and the two overlays to the registry it is given; a further component of this
 * layer needs its own Add here.
 */
#include "cheats/components.hpp"

#include "cheats/overlays/cheat_debug_hud.hpp"
#include "cheats/overlays/skill_debug_button.hpp"
#include "cheats/panel/cheat_panel.hpp"
#include "engine/scene/component_registry.hpp"

namespace hexfold::cheats {

void RegisterCheatsComponents(ComponentRegistry& registry) {
  registry.Add<CheatPanel>();
  registry.Add<CheatDebugHUD>();
  registry.Add<SkillDebugButton>();
}

}  // namespace hexfold::cheats
