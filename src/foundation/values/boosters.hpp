#pragma once

#include "engine/base/describe.hpp"

namespace hexfold::inline foundation {

// The numbers are part of the save's keys.
enum class BoosterType { Undo, RemoveOne, RemoveAllOfType, RemoveFiveRandom, UpgradeSelected };
HEXFOLD_ENUM(BoosterType, Undo, RemoveOne, RemoveAllOfType, RemoveFiveRandom, UpgradeSelected)

}  // namespace hexfold::inline foundation
