#include "mechanics/round/system_pass.hpp"

#include "engine/base/log.hpp"
#include "engine/tasks/waits.hpp"

namespace hexfold::mechanics {

Task<bool> WaitForStillBoardAsync(const board::SettleState* settle, CancellationToken round, const char* timeoutText) {
  std::uint64_t begunByHalfTime = 0;
  for (int frame = 0; frame < MaxSettledWaitFrames;) {
    if (settle->IsReadyFor(board::SettleState::Waiter::Settled) && !settle->IsCellWalking() && !settle->IsMoveComing())
      co_return true;
    // A finger held on the board is waited for for as long as it stays.
    if (!settle->IsPressUnderWay()) ++frame;
    if (frame == MaxSettledWaitFrames / 2) begunByHalfTime = settle->BusyBegun();
    co_await NextFrame(round);
  }
  Log::Write(settle->BusyBegun() == begunByHalfTime ? LogLevel::Error : LogLevel::Info, timeoutText);
  co_return false;
}

}  // namespace hexfold::mechanics
