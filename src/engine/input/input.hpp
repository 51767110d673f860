#pragma once

// Touches and the mouse, as they stand in this frame. Positions are screen pixels from the bottom-left corner.
//
// A pointer does one thing a frame: it goes down, moves, or goes up. What arrives faster waits for the next frame, so
// the briefest tap is still a press and a release, each at its own place. A touch never counts as the mouse too.

#include <deque>
#include <optional>
#include <vector>

#include "engine/base/ambient.hpp"
#include "engine/base/math.hpp"
#include "engine/ui/touch_area.hpp"

namespace hexfold::inline engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int FingerId = 0;
  TouchPhase Phase = TouchPhase::Began;
  Vec2 Position{0};
  // The press began on a `TouchArea`, so it is not meant for what lies behind.
  bool BeganOnInterface = false;
};

// The left button. A cancelled press just stops being held.
struct MouseState {
  Vec2 Position{0};
  bool WentDown = false;
  bool IsHeld = false;
  bool WentUp = false;
  bool BeganOnInterface = false;
};

enum class PointerAction { Press, Move, Release, Cancel };

// What a platform reports.
struct PointerEvent {
  static constexpr int kMouse = -1;

  PointerAction Action = PointerAction::Move;
  Vec2 Position{0};
  // A finger's id, from 0, or the mouse.
  int Pointer = kMouse;
};

class Input : public Ambient<Input> {
 public:
  // In the order they began. A touch is listed for the last time in the frame in which it ends.
  const std::vector<Touch>& Touches() const { return _touches; }
  const MouseState& Mouse() const { return _mouse; }

  void Push(const PointerEvent& event) { _queue.push_back(event); }
  // Ends every press without a tap, as when the window loses the focus.
  void CancelPresses();
  // Takes this frame's events off the queue. The first pointer down also works the interface's touch areas.
  void BeginFrame();

 private:
  bool MustWait(const PointerEvent& event) const;
  void ApplyToMouse(const PointerEvent& event);
  void ApplyToTouch(const PointerEvent& event);
  void Route(const PointerEvent& event);

  std::deque<PointerEvent> _queue;
  std::vector<Touch> _touches;
  MouseState _mouse;
  bool _wasMouseDragged = false;
  PointerRouter _router;
  std::optional<int> _routedPointer;
};

}  // namespace hexfold::inline engine
