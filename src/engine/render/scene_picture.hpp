#pragma once

#include "engine/render/draw_list.hpp"

namespace hexfold::inline engine {

// Replaces the list with the picture of the scene tree as it stands. Needs no device.
void CollectScene(DrawList& list);

}  // namespace hexfold::inline engine
