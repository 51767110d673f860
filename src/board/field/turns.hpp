#pragma once

#include <optional>

#include "board/field/settle_state.hpp"
#include "engine/tasks/task.hpp"

namespace hexfold::board {

// How long the first action in the order waits on a board that stays unsettled with nothing new begun on it.
constexpr int MaxStuckTurnFrames = 300;

// Keeps `turn` while it waits, so that the wait cannot outlive it, and gives it back in the first frame in which it is
// its turn, at once if that is now: the caller holds it while it acts. A board that is kept busy is waited for however
// long it takes; one that has stood still without settling for `MaxStuckTurnFrames` is stuck, and then the action is
// given up, with an error, and its place with it: this gives none.
Task<std::optional<SettleState::Turn>> UntilTurnAsync(SettleState::Turn turn, CancellationToken token);

// Waits like `UntilTurnAsync` for a board that is ready for `waiter`, with the same limit, and gives whether it came. A
// stuck board logs `stuckError`, whose {0} is the number of frames.
Task<bool> UntilReadyAsync(const SettleState* settle, SettleState::Waiter waiter, CancellationToken token,
                           const char* stuckError);

}  // namespace hexfold::board
