/*
 * Turns queued pointer events into the frame's mouse and touch state, and drives the interface's
 * router from the same events. `BeginFrame` ages the state of the last frame, then applies events
 * from the front of the queue until `MustWait` holds one back. That one also holds back all behind
 * it, which keeps the order across pointers.
 */
#include "engine/input/input.hpp"

#include <algorithm>

#include "engine/base/log.hpp"

namespace hexfold::inline engine {

namespace {

bool IsOver(const Touch& touch) { return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Cancelled; }

}  // namespace

void Input::CancelPresses() {
  // Waiting events are dropped, so a queued release cannot become a tap. The cancels take effect
  // in the next `BeginFrame`.
  _queue.clear();
  if (_mouse.IsHeld) Push({PointerAction::Cancel, _mouse.Position});
  for (const Touch& touch : _touches) Push({PointerAction::Cancel, touch.Position, touch.FingerId});
}

void Input::BeginFrame() {
  std::erase_if(_touches, IsOver);
  for (Touch& touch : _touches) touch.Phase = TouchPhase::Stationary;
  _mouse.WentDown = _mouse.WentUp = _wasMouseDragged = false;

  while (!_queue.empty() && !MustWait(_queue.front())) {
    const PointerEvent event = _queue.front();
    _queue.pop_front();
    if (event.Pointer == PointerEvent::kMouse) {
      ApplyToMouse(event);
    } else {
      ApplyToTouch(event);
    }
    RunGuarded("A touch area", [&] { Route(event); });
  }
}

bool Input::MustWait(const PointerEvent& event) const {
  const bool isMove = event.Action == PointerAction::Move;
  // A move with the button up leaves `_wasMouseDragged` false, so a press may follow it in the
  // same frame.
  if (event.Pointer == PointerEvent::kMouse) return _mouse.WentDown || _mouse.WentUp || (_wasMouseDragged && !isMove);

  const auto touch = std::ranges::find(_touches, event.Pointer, &Touch::FingerId);
  if (touch == _touches.end() || touch->Phase == TouchPhase::Stationary) return false;
  // Only moves merge: a move after a move passes, while a release after a move, or a move after a
  // press, waits.
  return touch->Phase != TouchPhase::Moved || !isMove;
}

void Input::ApplyToMouse(const PointerEvent& event) {
  _mouse.Position = event.Position;
  if (event.Action == PointerAction::Move) {
    _wasMouseDragged = _mouse.IsHeld;
  } else if (event.Action == PointerAction::Press) {
    _mouse.WentDown = _mouse.IsHeld = true;
    _mouse.BeganOnInterface = TouchArea::At(event.Position) != nullptr;
  } else {
    // A release after a cancel finds the button no longer held and reports no `WentUp`.
    _mouse.WentUp = _mouse.IsHeld && event.Action == PointerAction::Release;
    _mouse.IsHeld = false;
  }
}

void Input::ApplyToTouch(const PointerEvent& event) {
  if (event.Action == PointerAction::Press) {
    // A second press with the same id replaces the old entry, so ids stay unique in the list.
    std::erase_if(_touches, [&](const Touch& touch) { return touch.FingerId == event.Pointer; });
    _touches.push_back({event.Pointer, TouchPhase::Began, event.Position, TouchArea::At(event.Position) != nullptr});
    return;
  }
  const auto touch = std::ranges::find(_touches, event.Pointer, &Touch::FingerId);
  if (touch == _touches.end()) return;
  touch->Position = event.Position;
  if (event.Action == PointerAction::Move) {
    touch->Phase = TouchPhase::Moved;
  } else {
    touch->Phase = event.Action == PointerAction::Release ? TouchPhase::Ended : TouchPhase::Cancelled;
  }
}

void Input::Route(const PointerEvent& event) {
  // The first pointer to press keeps the router until its release or cancel. Events of other
  // pointers, and moves with none pressed, stop at the next line.
  if (event.Action == PointerAction::Press && !_routedPointer) _routedPointer = event.Pointer;
  if (_routedPointer != event.Pointer) return;

  switch (event.Action) {
    case PointerAction::Press:
      return _router.Press(event.Position);
    case PointerAction::Move:
      return _router.Move(event.Position);
    case PointerAction::Release:
      // Reset before the call, so a handler that throws cannot keep the router taken.
      _routedPointer.reset();
      return _router.Release(event.Position);
    case PointerAction::Cancel:
      _routedPointer.reset();
      return _router.Cancel();
  }
}

}  // namespace hexfold::inline engine
