#pragma once

#include "engine/scene/component_registry.hpp"

namespace hexfold::cheats {

// Makes this layer's components available to scenes and templates.
void RegisterCheatsComponents(ComponentRegistry& registry);

}  // namespace hexfold::cheats
