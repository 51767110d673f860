/*
 * Names the kinds of haptic feedback, listed twice so that HEXFOLD_ENUM covers them all.
 */
#pragma once

#include "engine/base/describe.hpp"

namespace hexfold::inline foundation {

enum class HapticType { Selection, Light, Medium, Heavy, Success, Warning, Failure };
HEXFOLD_ENUM(HapticType, Selection, Light, Medium, Heavy, Success, Warning, Failure)

}  // namespace hexfold::inline foundation
