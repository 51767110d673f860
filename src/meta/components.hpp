#pragma once

#include "engine/scene/component_registry.hpp"

namespace hexfold::meta {

// Makes this layer's components available to scenes and templates.
void RegisterMetaComponents(ComponentRegistry& registry);

}  // namespace hexfold::meta
