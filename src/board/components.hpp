#pragma once

#include "engine/scene/component_registry.hpp"

namespace hexfold::board {

// Makes this layer's components available to scenes and templates.
void RegisterBoardComponents(ComponentRegistry& registry);

}  // namespace hexfold::board
