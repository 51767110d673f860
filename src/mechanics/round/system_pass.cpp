#include "mechanics/round/system_pass.hpp"

#include "engine/tasks/waits.hpp"

namespace hexfold::mechanics {

Task<bool> WaitForStillBoardAsync(const board::SettleState* settle, CancellationToken round) {
  for (int frame = 0; frame < MaxSettledWaitFrames; ++frame) {
    if (settle->IsSettled() && !settle->IsCellWalking()) co_return true;
    co_await NextFrame(round);
  }
  co_return false;
}

}  // namespace hexfold::mechanics
