#include "mechanics/round/system_pass.hpp"

#include "engine/base/log.hpp"
#include "engine/tasks/waits.hpp"

namespace hexfold::mechanics {

Task<bool> WaitForStillBoardAsync(const board::SettleState* settle, Landings landings, CancellationToken round,
                                  const char* timeoutText) {
  std::uint64_t begunByHalfTime = 0;
  for (int frame = 0; frame < MaxSettledWaitFrames; ++frame) {
    const bool isLanding = landings == Landings::HoldBack && settle->IsMoveFirst();
    if (settle->IsReadyFor(board::SettleState::Waiter::Settled) && !settle->IsCellWalking() && !isLanding)
      co_return true;
    if (frame == MaxSettledWaitFrames / 2) begunByHalfTime = settle->HoldsBegun();
    co_await NextFrame(round);
  }
  Log::Write(settle->HoldsBegun() == begunByHalfTime ? LogLevel::Error : LogLevel::Info, timeoutText);
  co_return false;
}

}  // namespace hexfold::mechanics
