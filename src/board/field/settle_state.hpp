#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

namespace hexfold::board {

// Whether the board is at rest, and whose turn it is. Other passes poll it once a frame before they act.
//
// The player's actions (moves, boosters, tile purchases, and the gestures that wait behind a booster) take their turns
// in the order made. Each acts once those before it have ended and the board has settled after them, so that quick
// play ends as the same actions made one after the other.
class SettleState {
 public:
  // Who waits for the board, from the least that it waits for to the most. Each waits for all that the one before it
  // waits for.
  enum class Waiter {
    // The next of several refills, and the level's intro: no merge check, refill, split, removal, ring turn or gravity
    // animation is under way. A walk does not count.
    Settled,
    // A move in its turn: nor is a refill owed. A gravity pass or a ring turn that has not begun lets it land first,
    // as a move made before the pass.
    Move,
    // Any other of the player's actions in its turn: nor is a gravity pass or a ring turn due. A booster or a purchase
    // comes after them.
    Action,
    // The dead-board check and the decisions of the round: nor does a cell walk, nor an action wait for its turn.
    Check,
  };

  // The kinds of the player's actions, each with what it waits for in its turn.
  enum class TurnKind { Move, Action };

  // An action's place in the order, from the moment it is made until it has acted or been given up.
  class [[nodiscard]] Turn {
   public:
    Turn(Turn&& other) noexcept
        : _settle(std::exchange(other._settle, nullptr)), _number(other._number), _waiter(other._waiter) {}
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    Turn& operator=(Turn&& other) noexcept {
      if (this != &other) {
        GiveUp();
        _settle = std::exchange(other._settle, nullptr);
        _number = other._number;
        _waiter = other._waiter;
      }
      return *this;
    }
    ~Turn() { GiveUp(); }

    // The board whose order it is in.
    const SettleState& Settle() const { return *_settle; }

   private:
    friend SettleState;
    void GiveUp() {
      if (_settle != nullptr)
        std::erase_if(_settle->_turns, [this](const Place& place) { return place.Number == _number; });
    }
    Turn(SettleState& settle, std::uint64_t number, Waiter waiter)
        : _settle(&settle), _number(number), _waiter(waiter) {}

    SettleState* _settle;
    std::uint64_t _number;
    Waiter _waiter;
  };

  // Counts a piece of work for as long as it exists. It lives in the task that does the work, so it ends however that
  // task does.
  class [[nodiscard]] Busy {
   public:
    explicit Busy(int& count) : _count(count) { ++_count; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    ~Busy() { --_count; }

   private:
    int& _count;
  };

  // While it exists, the actions that the one in its turn sets off come right after it, before those made since, as
  // they would have been made then: a gesture taken in its turn becomes a move or a purchase there.
  class [[nodiscard]] FollowUps {
   public:
    explicit FollowUps(SettleState& settle) : _settle(settle) { _settle._followUps = 0; }
    FollowUps(const FollowUps&) = delete;
    FollowUps& operator=(const FollowUps&) = delete;
    ~FollowUps() { _settle._followUps.reset(); }

   private:
    SettleState& _settle;
  };

  bool IsReadyFor(Waiter waiter) const {
    switch (waiter) {
      case Waiter::Settled:
        return _work == 0 && !_isGravityResolving;
      case Waiter::Move:
        return IsReadyFor(Waiter::Settled) && _refillsOwed == 0;
      case Waiter::Action:
        return IsReadyFor(Waiter::Move) && _pendingSystemPasses == 0;
      case Waiter::Check:
        return IsReadyFor(Waiter::Action) && _walks == 0 && _turns.empty();
    }
    return false;
  }
  bool IsCellWalking() const { return _walks > 0; }

  // Takes the next place in the order.
  Turn TakeTurn(TurnKind kind) {
    const Waiter waiter = kind == TurnKind::Move ? Waiter::Move : Waiter::Action;
    const Place place{++_turnsTaken, waiter};
    if (_followUps && !_turns.empty()) {
      _turns.insert(_turns.begin() + 1 + (*_followUps)++, place);
    } else {
      _turns.push_back(place);
    }
    return {*this, _turnsTaken, waiter};
  }
  // A gravity pass or a ring turn that has not begun waits while this holds: a move is first in the order, or a press
  // that may become one is under way, since the player aimed at the cells as they were before the pass.
  bool IsMoveComing() const { return (!_turns.empty() && _turns.front().Kind == Waiter::Move) || IsPressUnderWay(); }
  bool IsPressUnderWay() const { return _isPressUnderWay && _isPressUnderWay(); }
  // The input's answer to whether a press that may become a move is under way.
  void WatchPresses(std::function<bool()> isPressUnderWay) { _isPressUnderWay = std::move(isPressUnderWay); }
  bool IsFirst(const Turn& turn) const { return turn._settle == this && _turns.front().Number == turn._number; }
  // The actions before this one have ended, and so has the work they set off, ring turns and refills included.
  bool IsTurnOf(const Turn& turn) const { return IsFirst(turn) && IsReadyFor(turn._waiter); }

  // Gravity and conveyors bracket each pass with these, their waits included.
  void BeginSystemPass() { ++_pendingSystemPasses; }
  void EndSystemPass() { _pendingSystemPasses = std::max(_pendingSystemPasses - 1, 0); }
  void SetGravityAnimating(bool value) { _isGravityResolving = value; }

  Busy BeginWork() { return Begin(_work); }
  Busy BeginWalk() { return Begin(_walks); }

  // The refills asked for and not yet ended, the one under way included. The first runs those asked for after it, and
  // the player's actions wait for all of them, the pauses between them included.
  int RefillsOwed() const { return _refillsOwed; }
  // Gives how many are owed now, this one included.
  int OweRefill() {
    ++_busyBegun;
    return ++_refillsOwed;
  }
  // Gives how many are still owed.
  int EndRefill() { return _refillsOwed = std::max(_refillsOwed - 1, 0); }
  void ForgetRefills() { _refillsOwed = 0; }

  // Stands still on a board that is stuck, and goes up on one that is kept busy.
  std::uint64_t BusyBegun() const { return _busyBegun; }
  void ForgetSystemPasses() {
    _pendingSystemPasses = 0;
    _isGravityResolving = false;
  }

 private:
  struct Place {
    std::uint64_t Number;
    Waiter Kind;
  };

  Busy Begin(int& count) {
    ++_busyBegun;
    return Busy(count);
  }

  std::uint64_t _busyBegun = 0;
  int _work = 0;
  int _walks = 0;
  int _refillsOwed = 0;
  std::deque<Place> _turns;
  std::uint64_t _turnsTaken = 0;
  // The actions set off so far by the one in its turn.
  std::optional<int> _followUps;
  std::function<bool()> _isPressUnderWay;
  int _pendingSystemPasses = 0;
  bool _isGravityResolving = false;
};

}  // namespace hexfold::board
