#include "board/field/turns.hpp"

#include "engine/base/log.hpp"
#include "engine/tasks/waits.hpp"

namespace hexfold::board {

Task<bool> UntilTurnAsync(const SettleState* settle, const SettleState::Turn* turn, CancellationToken token) {
  co_await CancelWith(token);
  int stuckFrames = 0;
  std::uint64_t holdsBegun = settle->HoldsBegun();
  while (!settle->IsTurnOf(*turn)) {
    co_await NextFrame();
    // Only the first action waits for the board; those behind it wait for their place.
    const bool isMovingOn = !settle->IsFirst(*turn) || settle->HoldsBegun() != holdsBegun;
    holdsBegun = settle->HoldsBegun();
    stuckFrames = isMovingOn ? 0 : stuckFrames + 1;
    if (stuckFrames == MaxStuckTurnFrames) {
      Log::Error(
          "[FieldComponent] The board has stood still for {0} frames without settling; the action waiting for "
          "it is given up.",
          MaxStuckTurnFrames);
      co_return false;
    }
  }
  co_return true;
}

}  // namespace hexfold::board
