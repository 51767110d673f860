#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/ui/button.hpp"
#include "foundation/events/event_manager.hpp"
#include "playtest/driver.hpp"

namespace hexfold::playtest {

struct BrokenInvariant : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What must hold whatever the player does. For as long as this exists, a frame in which one of them breaks ends by
// throwing `BrokenInvariant`.
//
//  - No error is logged, and no balance is negative.
//  - An idle board shows its model; see board_check.hpp.
//  - Left alone for ten seconds, the game takes a move, a window's button or Play.
//  - A round ends at most once: after a loss, only a continue lets it be won or lost again. Every `Start` answers one
//    decision of the player.
class Invariants : public Object {
 public:
  explicit Invariants(Driver& driver);

  // Runs the ten seconds.
  void LeaveAlone();

 private:
  void OnEvent(CustomEventType kind);
  void OnFrameEnded();
  void CheckBalances();
  void CheckIdleBoard();
  void WatchForDecision();
  void Break(std::string what);

  Driver& _driver;
  // The first one. It is thrown only between frames, since the game catches what its listeners throw.
  std::string _fault;
  LogTap _errorTap;
  int _idleFrames = 0;
  int _losses = 0;
  bool _isRoundOver;
  // Lost, and not continued since.
  bool _isLost = false;
  Subscription _pressedButton;
  // When the player last asked for a round that has not started yet.
  std::optional<double> _decisionTime;
};

}  // namespace hexfold::playtest
