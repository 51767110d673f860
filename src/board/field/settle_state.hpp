#pragma once

#include <algorithm>
#include <cstdint>

namespace hexfold::board {

// Whether the board is at rest. Other passes poll it once a frame before they act.
class SettleState {
 public:
  // Counts for as long as it exists. It lives in the task that does the work, so it ends however that task does.
  class [[nodiscard]] Hold {
   public:
    explicit Hold(int& count) : _count(count) { ++_count; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { --_count; }

   private:
    int& _count;
  };

  // No merge check, refill, split, removal, conveyor turn or gravity animation is under way. A walk does not count.
  bool IsSettled() const { return _work == 0 && !_isGravityResolving; }
  // Nor is any pass due, nor a move waiting to land.
  bool IsBoardIdle() const { return IsSettled() && _pendingSystemPasses == 0 && _landings == 0; }
  bool IsCellWalking() const { return _walks > 0; }
  bool IsMoveLanding() const { return _landings > 0; }
  // A ring turn is owed to a move that has ended, from its end until the rings have turned.
  bool IsRingTurnDue() const { return _ringTurns > 0; }

  // Gravity and conveyors bracket each pass with these, their waits included.
  void BeginSystemPass() { ++_pendingSystemPasses; }
  void EndSystemPass() { _pendingSystemPasses = std::max(_pendingSystemPasses - 1, 0); }
  void SetGravityAnimating(bool value) { _isGravityResolving = value; }

  Hold BeginWork() { return Begin(_work); }
  Hold BeginWalk() { return Begin(_walks); }
  Hold BeginRingTurn() { return Begin(_ringTurns); }
  // A move whose cell has arrived, waiting for the moves before it to end.
  Hold BeginLanding() { return Begin(_landings); }
  // Stands still on a board that is stuck, and goes up on one that is kept busy.
  std::uint64_t HoldsBegun() const { return _holdsBegun; }
  void ForgetSystemPasses() {
    _pendingSystemPasses = 0;
    _isGravityResolving = false;
  }

 private:
  Hold Begin(int& count) {
    ++_holdsBegun;
    return Hold(count);
  }

  std::uint64_t _holdsBegun = 0;
  int _work = 0;
  int _walks = 0;
  int _ringTurns = 0;
  int _landings = 0;
  int _pendingSystemPasses = 0;
  bool _isGravityResolving = false;
};

}  // namespace hexfold::board
