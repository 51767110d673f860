#pragma once

#include "engine/scene/component_registry.hpp"

namespace hexfold::mechanics {

// Makes this layer's components available to scenes and templates.
void RegisterMechanicsComponents(ComponentRegistry& registry);

}  // namespace hexfold::mechanics
