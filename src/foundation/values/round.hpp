/*
 * Grades the difficulty of a segment and tells a round lost to a full board from one lost to time.
 */
#pragma once

#include "engine/base/describe.hpp"

namespace hexfold::inline foundation {

enum class SegmentDifficult { Ease, Medium, Hard, SuperHard };
HEXFOLD_ENUM(SegmentDifficult, Ease, Medium, Hard, SuperHard)

enum class RoundLossReason { BoardFull, TimeOut };
HEXFOLD_ENUM(RoundLossReason, BoardFull, TimeOut)

}  // namespace hexfold::inline foundation
