#pragma once

#include "engine/scene/component_registry.hpp"

namespace hexfold::ui {

// The windows, their views and the shared widgets.
void RegisterWindowComponents(ComponentRegistry& registry);

}  // namespace hexfold::ui
