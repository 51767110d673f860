#pragma once

#include "engine/scene/component_registry.hpp"

namespace hexfold::ui {

// Makes this layer's components available to scenes and templates.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace hexfold::ui
