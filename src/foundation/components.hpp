#pragma once

#include "engine/scene/component_registry.hpp"

namespace hexfold::inline foundation {

// Makes this layer's components available to scenes and templates.
void RegisterFoundationComponents(ComponentRegistry& registry);

}  // namespace hexfold::inline foundation
