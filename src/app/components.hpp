#pragma once

#include "engine/scene/component_registry.hpp"

namespace hexfold::app {

// Makes this layer's components available to scenes and templates.
void RegisterAppComponents(ComponentRegistry& registry);

}  // namespace hexfold::app
