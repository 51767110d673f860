#include "board/input/hex_input_controller.hpp"

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/node.hpp"

namespace hexfold::board {

namespace {

std::optional<OffsetCoord> TileOf(const HexCollider* collider) {
  const auto* tile = collider != nullptr ? collider->GetNode().Find<ICellEntity>() : nullptr;
  return tile != nullptr ? std::optional(tile->Coord()) : std::nullopt;
}

}  // namespace

void HexInputController2D::OnStarted() {
  _camera = Camera::Main();
  if (!_camera) Log::Error("Не знайдено Main Camera!");
}

void HexInputController2D::Construct(IEventManager& events, IRoundController& controller, RoundLifetime& round) {
  _controller = &controller;
  LogOwnEvents();
  events.AddEventListeners(CustomEventType::Pause, this, &HexInputController2D::Block);
  events.AddEventListeners(CustomEventType::Resume, this, &HexInputController2D::Unblock);
  events.AddEventListeners(CustomEventType::Start, this, &HexInputController2D::OnGameStart);
  events.AddEventListeners(CustomEventType::LockInput, this, &HexInputController2D::Block);
  events.AddEventListeners(CustomEventType::UnlockInput, this, &HexInputController2D::Unblock);
  round.Ended.Add(this, &HexInputController2D::OnRoundEnded);
}

void HexInputController2D::ClearSelection() {
  if (_selected) Deselect();
}

void HexInputController2D::BeginBoosterSelection(std::function<bool(OffsetCoord)> isValidTarget,
                                                 std::function<void(OffsetCoord)> onSelected,
                                                 std::function<void()> onCancel) {
  _boosterSelection = {std::move(isValidTarget), std::move(onSelected), std::move(onCancel)};
  Unblock();
  // A press under way when the choice opens in its turn was made after the booster: its release answers the choice.
  EndDragPicture();
  ClearSelection();
}

void HexInputController2D::Take(Gesture gesture) {
  OnTaking.Raise(gesture);
  gesture.PressedCell = CellOn(gesture.Pressed.Get());
  gesture.ReleasedCell = CellOn(gesture.Released.Get());
  Act(gesture);
}

void HexInputController2D::Act(const Gesture& gesture) {
  if (_boosterSelection) {
    PickBoosterTarget(TileOf(gesture.Released.Get()));
  } else if (!gesture.Pressed) {
    // The tile it was made on is gone, and with it what the press was on.
  } else if (gesture.IsDrag) {
    EndDrag(gesture);
  } else {
    EndTap(gesture);
  }
}

void HexInputController2D::OnUpdate() {
  if (_isBlocked || !_camera || _controller == nullptr) return;
  if (Input::Current().Touches().empty() && !_activeFingerId) {
    ReadMouse();
  } else {
    ReadTouches();
  }
}

void HexInputController2D::ReadTouches() {
  const auto& touches = Input::Current().Touches();
  const auto touch = _activeFingerId ? std::ranges::find(touches, *_activeFingerId, &Touch::FingerId)
                                     : std::ranges::find(touches, TouchPhase::Began, &Touch::Phase);
  if (touch == touches.end()) {
    if (_activeFingerId) DropPress();
    return;
  }
  switch (touch->Phase) {
    case TouchPhase::Began:
      _activeFingerId = touch->FingerId;
      BeginPress(touch->Position, touch->BeganOnInterface);
      break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      UpdateDrag(touch->Position);
      break;
    case TouchPhase::Ended:
      EndPress(touch->Position);
      break;
    case TouchPhase::Cancelled:
      DropPress();
      break;
  }
}

void HexInputController2D::ReadMouse() {
  const MouseState& mouse = Input::Current().Mouse();
  if (mouse.WentDown) BeginPress(mouse.Position, mouse.BeganOnInterface);
  if (mouse.IsHeld) UpdateDrag(mouse.Position);
  if (mouse.WentUp) EndPress(mouse.Position);
  if (!mouse.IsHeld) DropPress();
}

void HexInputController2D::BeginPress(Vec2 screenPoint, bool isOnInterface) {
  OnAnyPress.Raise();
  // Any sender may lift the lock, also while a window still covers the board.
  if (isOnInterface) return;
  _pressStartWorldPos = ToWorld(screenPoint);
  _pressed = HexCollider::At(_pressStartWorldPos);
  _pressedCell = CellOn(_pressed.Get());
  _pressTurn = _turnOf ? _turnOf() : GestureTurn::AsMade;
  _lastDragHover = nullptr;
  _isDragging = false;
}

void HexInputController2D::UpdateDrag(Vec2 screenPoint) {
  if (!_pressed) return;
  const Vec2 point = ToWorld(screenPoint);
  _isDragging |= glm::distance(_pressStartWorldPos, point) > _dragThreshold;
  // A drag taken in its turn may mean something else by then, and a target is picked on release: neither shows a
  // dragged picture meanwhile.
  if (!_isDragging || _boosterSelection || _pressTurn == GestureTurn::InItsTurn || _pressedCell == 0) return;
  if (_lastDragHover && _lastDragHover->Contains(point)) return;
  if (HexCollider* hover = HexCollider::At(point)) {
    _lastDragHover = hover;
    OnDrag.Raise(*_pressed, *hover, _pressedCell);
  }
}

void HexInputController2D::EndPress(Vec2 screenPoint) {
  HexCollider* released = HexCollider::At(ToWorld(screenPoint));
  const Gesture gesture{_pressed, _pressedCell, released, CellOn(released), _isDragging, _pressTurn};
  // First, because what the release sets off may lock input, and that must not read as an interrupted drag.
  ForgetPress();
  if (!gesture.Pressed) return;
  if (!_controller->AcceptsNewActions()) {
    // Once the time is up, the player makes no new action; those made before play out.
    LetGo(gesture);
  } else if (gesture.Turn == GestureTurn::InItsTurn && _onInItsTurn) {
    _onInItsTurn(gesture);
  } else {
    Act(gesture);
  }
}

// A drop names the cell drawn under the press, and a tile drawn empty at the release.
void HexInputController2D::EndDrag(const Gesture& gesture) {
  HexCollider* target = gesture.Released.Get();
  if (target != nullptr && target != gesture.Pressed && gesture.PressedCell != 0 && gesture.ReleasedCell == 0) {
    OnDrop.Raise(*gesture.Pressed, *target, gesture.PressedCell);
  } else {
    Deselect();
  }
}

// The drag goes on, but its picture no longer follows it. Its end would have cleared the selection.
void HexInputController2D::EndDragPicture() {
  if (_isDragging) Deselect();
  _lastDragHover = nullptr;
}

// A tap goes by the cell drawn under the finger as it is pressed. The selection is a cell, not a tile: a tap on the
// selected cell where it is drawn now lets it go, and one on another cell drawn on its old tile picks that one.
void HexInputController2D::EndTap(const Gesture& gesture) {
  HexCollider* target = gesture.Released.Get();
  if (target == nullptr || (gesture.PressedCell != 0 && gesture.PressedCell == _selectedCell)) {
    ClearSelection();
  } else if (gesture.PressedCell != 0) {
    ClearSelection();
    _selected = gesture.Pressed;
    _selectedCell = gesture.PressedCell;
    OnSelect.Raise(*gesture.Pressed, gesture.PressedCell);
  } else if (_selected) {
    OnPairSelected.Raise(*_selected, *target);
    _selected = nullptr;
    _selectedCell = 0;
  } else {
    OnSelect.Raise(*target, 0);
  }
}

void HexInputController2D::PickBoosterTarget(std::optional<OffsetCoord> target) {
  if (target && _boosterSelection->IsValidTarget && !_boosterSelection->IsValidTarget(*target)) return;

  // The callbacks may begin the next selection.
  const BoosterSelection selection = *std::exchange(_boosterSelection, std::nullopt);
  if (target && selection.OnSelected) selection.OnSelected(*target);
  if (!target && selection.OnCancel) selection.OnCancel();
}

void HexInputController2D::DropPress() {
  const bool wasDragging = _isDragging;
  ForgetPress();
  // Lets the board take its dragged picture away.
  if (wasDragging) Deselect();
}

void HexInputController2D::ForgetPress() {
  _pressed = nullptr;
  _pressedCell = 0;
  _pressTurn = GestureTurn::AsMade;
  _lastDragHover = nullptr;
  _isDragging = false;
  _activeFingerId.reset();
}

void HexInputController2D::Deselect() {
  _selected = nullptr;
  _selectedCell = 0;
  OnDeselect.Raise();
}

void HexInputController2D::Block() {
  _isBlocked = true;
  DropPress();
  ClearSelection();
}

void HexInputController2D::OnGameStart() {
  Unblock();
  DropPress();
}

void HexInputController2D::OnRoundEnded() {
  const auto selection = std::exchange(_boosterSelection, std::nullopt);
  if (selection && selection->OnCancel) selection->OnCancel();
}

void HexInputController2D::LogOwnEvents() {
  const auto logPair = [](const char* format) {
    return [format](HexCollider& first, HexCollider& second) {
      Log::Debug(format, first.GetNode().Name(), second.GetNode().Name());
    };
  };
  OnSelect.Add(this,
               [](HexCollider& tile, std::uint64_t /*cell*/) { Log::Debug("Selected: {0}", tile.GetNode().Name()); });
  OnDeselect.Add(this, [] { Log::Debug("Deselected"); });
  OnPairSelected.Add(this, logPair("Pair: {0} + {1}"));
  OnDrag.Add(this, [log = logPair("Drag: {0} → {1}")](HexCollider& from, HexCollider& to, std::uint64_t /*cell*/) {
    log(from, to);
  });
  OnDrop.Add(this, [log = logPair("Drop: {0} → {1}")](HexCollider& from, HexCollider& to, std::uint64_t /*cell*/) {
    log(from, to);
  });
}

}  // namespace hexfold::board
