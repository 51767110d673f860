#include "cheats/components.hpp"

#include "cheats/overlays/skill_debug_button.hpp"
#include "engine/scene/component_registry.hpp"

namespace hexfold::cheats {

void RegisterCheatsComponents(ComponentRegistry& registry) { registry.Add<SkillDebugButton>(); }

}  // namespace hexfold::cheats
