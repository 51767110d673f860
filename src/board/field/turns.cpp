#include "board/field/turns.hpp"

#include "engine/base/log.hpp"
#include "engine/tasks/waits.hpp"

namespace hexfold::board {
namespace {

// Counts the frames in which a board stands still without getting ready.
class StuckFrames {
 public:
  explicit StuckFrames(const SettleState& settle) : _settle(settle), _busyBegun(settle.BusyBegun()) {}

  // Gives whether the board is stuck now, having logged `stuckError`. `isMovingOn` says whether the waiter has moved on
  // for its own reasons.
  bool Count(bool isMovingOn, const char* stuckError) {
    isMovingOn |= _settle.BusyBegun() != _busyBegun;
    _busyBegun = _settle.BusyBegun();
    _frames = isMovingOn ? 0 : _frames + 1;
    if (_frames < MaxStuckTurnFrames) return false;
    Log::Error(stuckError, MaxStuckTurnFrames);
    return true;
  }

 private:
  const SettleState& _settle;
  std::uint64_t _busyBegun;
  int _frames = 0;
};

}  // namespace

Task<std::optional<SettleState::Turn>> UntilTurnAsync(SettleState::Turn turn, CancellationToken token) {
  co_await CancelWith(token);
  const SettleState& settle = turn.Settle();
  StuckFrames stuck(settle);
  while (!settle.IsTurnOf(turn)) {
    co_await NextFrame();
    // Only the first action waits for the board; those behind it wait for their place.
    if (stuck.Count(!settle.IsFirst(turn),
                    "[FieldComponent] The board has stood still for {0} frames without settling; the action waiting "
                    "for it is given up.")) {
      co_return std::nullopt;
    }
  }
  co_return std::move(turn);
}

Task<bool> UntilReadyAsync(const SettleState* settle, SettleState::Waiter waiter, CancellationToken token,
                           const char* stuckError) {
  co_await CancelWith(token);
  StuckFrames stuck(*settle);
  while (!settle->IsReadyFor(waiter)) {
    co_await NextFrame();
    if (stuck.Count(false, stuckError)) co_return false;
  }
  co_return true;
}

}  // namespace hexfold::board
