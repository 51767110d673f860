#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

namespace hexfold::board {

// Whether the board is at rest, and whose turn it is. Other passes poll it once a frame before they act.
//
// The player's actions (moves, boosters, tile purchases) take their turns in the order made. Each acts once those
// before it have ended and the board has settled after them, so that quick play ends as the same actions made one
// after the other.
class SettleState {
 public:
  // A move made while a gravity pass waits to begin lands before the pass. Any other action waits for the pass.
  enum class Action { Move, Other };

  // An action's place in the order, from the moment it is made until it has acted or been given up.
  class [[nodiscard]] Turn {
   public:
    Turn(Turn&& other) noexcept
        : _settle(std::exchange(other._settle, nullptr)), _number(other._number), _action(other._action) {}
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    Turn& operator=(Turn&&) = delete;
    ~Turn() {
      if (_settle != nullptr)
        std::erase_if(_settle->_turns, [this](const Place& place) { return place.Number == _number; });
    }

   private:
    friend SettleState;
    Turn(SettleState& settle, std::uint64_t number, Action action)
        : _settle(&settle), _number(number), _action(action) {}

    SettleState* _settle;
    std::uint64_t _number;
    Action _action;
  };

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
  // Nor is any pass due, nor an action waiting for its turn.
  bool IsBoardIdle() const { return IsSettled() && !IsPassDue() && _turns.empty(); }
  bool IsCellWalking() const { return _walks > 0; }
  bool IsPassDue() const { return _pendingSystemPasses > 0; }
  // A ring turn is owed to a move that has ended, from its end until the rings have turned.
  bool IsRingTurnDue() const { return _ringTurns > 0; }

  // While it exists, the actions that the first in the order makes in its turn come right after it, before those made
  // since, as they would have been made then.
  class [[nodiscard]] Acting {
   public:
    explicit Acting(SettleState& settle) : _settle(settle) { _settle._madeInTurn = 0; }
    Acting(const Acting&) = delete;
    Acting& operator=(const Acting&) = delete;
    ~Acting() { _settle._madeInTurn.reset(); }

   private:
    SettleState& _settle;
  };

  // Takes the next place in the order.
  Turn TakeTurn(Action action) {
    const Place place{++_turnsTaken, action};
    if (_madeInTurn && !_turns.empty()) {
      _turns.insert(_turns.begin() + 1 + (*_madeInTurn)++, place);
    } else {
      _turns.push_back(place);
    }
    return {*this, _turnsTaken, action};
  }
  bool IsActionWaiting() const { return !_turns.empty(); }
  // A gravity pass waits while this holds.
  bool IsMoveFirst() const { return !_turns.empty() && _turns.front().Kind == Action::Move; }
  // The actions before this one have ended, and so has the work they set off, ring turns and refills included.
  bool IsTurnOf(const Turn& turn) const { return IsFirst(turn) && IsReadyFor(turn._action); }
  bool IsFirst(const Turn& turn) const { return turn._settle == this && _turns.front().Number == turn._number; }
  // Whether an action made now would act at once.
  bool IsTurnNow(Action action) const { return _turns.empty() && IsReadyFor(action); }

  // Gravity and conveyors bracket each pass with these, their waits included.
  void BeginSystemPass() { ++_pendingSystemPasses; }
  void EndSystemPass() { _pendingSystemPasses = std::max(_pendingSystemPasses - 1, 0); }
  void SetGravityAnimating(bool value) { _isGravityResolving = value; }

  Hold BeginWork() { return Begin(_work); }
  Hold BeginWalk() { return Begin(_walks); }
  Hold BeginRingTurn() { return Begin(_ringTurns); }
  // From the first of the refills asked for until the last has ended, the pauses between them included.
  Hold BeginRefills() { return Begin(_refills); }
  // Stands still on a board that is stuck, and goes up on one that is kept busy.
  std::uint64_t HoldsBegun() const { return _holdsBegun; }
  void ForgetSystemPasses() {
    _pendingSystemPasses = 0;
    _isGravityResolving = false;
  }

 private:
  struct Place {
    std::uint64_t Number;
    Action Kind;
  };

  bool IsReadyFor(Action action) const {
    return IsSettled() && _refills == 0 && !IsRingTurnDue() && (action == Action::Move || !IsPassDue());
  }
  Hold Begin(int& count) {
    ++_holdsBegun;
    return Hold(count);
  }

  std::uint64_t _holdsBegun = 0;
  int _work = 0;
  int _walks = 0;
  int _ringTurns = 0;
  int _refills = 0;
  std::deque<Place> _turns;
  std::uint64_t _turnsTaken = 0;
  // The actions made so far by the one acting in its turn.
  std::optional<int> _madeInTurn;
  int _pendingSystemPasses = 0;
  bool _isGravityResolving = false;
};

}  // namespace hexfold::board
