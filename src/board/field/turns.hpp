#pragma once

#include "board/field/settle_state.hpp"
#include "engine/tasks/task.hpp"

namespace hexfold::board {

// How long the first action in the order waits on a board that stays unsettled with nothing new begun on it.
constexpr int MaxStuckTurnFrames = 300;

// Resumes in the first frame in which it is `turn`'s turn, at once if that is now, and gives true. A board that is kept
// busy is waited for however long it takes; one that has stood still without settling for `MaxStuckTurnFrames` is
// stuck, and then the action is given up, with an error, and this gives false.
Task<bool> UntilTurnAsync(const SettleState* settle, const SettleState::Turn* turn, CancellationToken token);

}  // namespace hexfold::board
