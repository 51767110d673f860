#pragma once

// What gravity and conveyors share: both shift cells after a move, while input is still open.

#include "board/field/settle_state.hpp"
#include "engine/tasks/task.hpp"

namespace hexfold::mechanics {

// Keeps the board from counting as idle, and so holds back the dead-board check, for as long as it exists.
class [[nodiscard]] SystemPass {
 public:
  explicit SystemPass(board::SettleState& settle) : _settle(settle) { _settle.BeginSystemPass(); }
  SystemPass(const SystemPass&) = delete;
  SystemPass& operator=(const SystemPass&) = delete;
  ~SystemPass() { _settle.EndSystemPass(); }

 private:
  board::SettleState& _settle;
};

constexpr int MaxSettledWaitFrames = 300;

// Gives true in a frame in which the board is settled, no cell walks and no move is coming (first in the order of the
// player's actions, or pressed and not yet released), at once if that is now, and false after `MaxSettledWaitFrames`
// that a finger does not hold. A gesture pressed before a pass begins so lands first, as it would have been made before
// the pass. The answer holds only until the caller's next wait. Giving up logs
// `timeoutText`: as an error unless it is merely a quick player who has kept the board busy.
Task<bool> WaitForStillBoardAsync(const board::SettleState* settle, CancellationToken round, const char* timeoutText);

}  // namespace hexfold::mechanics
