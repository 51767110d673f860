/*
 * Declares the call that enters the engine's components into a registry.
 */
#pragma once

#include "engine/scene/component_registry.hpp"

namespace hexfold::inline engine {

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace hexfold::inline engine
