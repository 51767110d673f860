/*
 * Declares the call that adds the HUD's component types to a registry.
 */
#pragma once

#include "engine/scene/component_registry.hpp"

namespace hexfold::ui {

void RegisterHudComponents(ComponentRegistry& registry);

}  // namespace hexfold::ui
