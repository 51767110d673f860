#pragma once

#include "engine/base/describe.hpp"

namespace hexfold::inline foundation {

// Which HUD is meant: the round's or the main screen's.
enum class HUDState { Core, Main };
HEXFOLD_ENUM(HUDState, Core, Main)

}  // namespace hexfold::inline foundation
