#pragma once

#include <functional>
#include <optional>

#include "board/contracts/round_rules.hpp"
#include "board/round/round_lifetime.hpp"
#include "engine/objects/signal.hpp"
#include "engine/space/camera.hpp"
#include "engine/space/hex_collider.hpp"
#include "foundation/events/event_manager.hpp"

namespace hexfold::board {

// Turns touches and mouse presses on tile colliders into taps and drags. It knows which tiles hold a cell and nothing
// else of the rules. The lock is one flag, not a count: the latest event decides, whoever sent it.
class HexInputController2D final : public Component {
 public:
  void Construct(IEventManager& events, IRoundController& controller, RoundLifetime& round);

  void ClearSelection();

  // The next release picks a tile in place of moving a cell. A tile that `isValidTarget` refuses keeps the mode; a
  // press that begins on a tile and ends off the board cancels it. So does the end of the round. Unlocks input.
  void BeginBoosterSelection(std::function<bool(OffsetCoord)> isValidTarget,
                             std::function<void(OffsetCoord)> onSelected, std::function<void()> onCancel);
  // Leaves the mode without calling anything.
  void EndBoosterSelection() { _boosterSelection.reset(); }

  // A press on the board and its release: a drag once the pointer has gone further than the drag threshold, a tap
  // otherwise. `Released` is none off the board.
  struct Gesture {
    Ref<HexCollider> Pressed;
    Ref<HexCollider> Released;
    bool IsDrag = false;
  };
  // A held gesture on the board does nothing when it is made: it goes to `onHeld`, to be taken later. A gesture is held
  // when its press begins while `isBusy` holds, since the cells under it are still changing, and while the gestures
  // are held by `HoldGestures`.
  void RouteHeldGestures(std::function<bool()> isBusy, std::function<void(Gesture)> onHeld) {
    _isBusy = std::move(isBusy);
    _onHeld = std::move(onHeld);
  }
  // Until `EndHold`, every gesture is held, a press under way included. None shows a dragged picture meanwhile, and the
  // picture of the press under way goes.
  void HoldGestures();
  void EndHold() { _isHolding = false; }
  // Does now what the gesture would do if it were made now.
  void Take(const Gesture& gesture);
  // Lets the gesture go without taking it. A drag's picture goes with it.
  void LetGo(const Gesture& gesture) {
    if (gesture.IsDrag) Deselect();
  }

  bool IsBlocked() const { return _isBlocked; }
  bool IsBoosterSelectionMode() const { return _boosterSelection.has_value(); }

  // A tap on a cell, or on an empty tile while nothing is selected.
  Signal<HexCollider&> OnSelect;
  Signal<> OnDeselect;
  // The selected cell's tile, and the empty tile tapped after it.
  Signal<HexCollider&, HexCollider&> OnPairSelected;
  // The pressed cell's tile, and the tile under the pointer.
  Signal<HexCollider&, HexCollider&> OnDrag;
  Signal<HexCollider&, HexCollider&> OnDrop;
  Signal<> OnAnyPress;

 protected:
  void OnStarted() override;
  void OnUpdate() override;

 private:
  struct BoosterSelection {
    std::function<bool(OffsetCoord)> IsValidTarget;
    std::function<void(OffsetCoord)> OnSelected;
    std::function<void()> OnCancel;
  };

  void ReadTouches();
  void ReadMouse();
  void BeginPress(Vec2 screenPoint, bool isOnInterface);
  void UpdateDrag(Vec2 screenPoint);
  void EndPress(Vec2 screenPoint);
  void EndDrag(HexCollider& pressed, HexCollider* target);
  void EndDragPicture();
  void EndTap(HexCollider* target);
  void PickBoosterTarget(std::optional<OffsetCoord> target);
  void DropPress();
  void ForgetPress();
  void Deselect();

  void Block();
  void Unblock() { _isBlocked = false; }
  void OnGameStart();
  void OnRoundEnded();
  void LogOwnEvents();

  Vec2 ToWorld(Vec2 screenPoint) const { return _camera->ScreenToWorld(screenPoint); }
  bool HoldsCell(const HexCollider& collider) const { return _controller->GetIdByCollider(collider) != 0; }

  // World units.
  float _dragThreshold = 0.12F;

  Ref<Camera> _camera;
  IRoundController* _controller = nullptr;
  bool _isBlocked = false;
  Ref<HexCollider> _selected;
  Ref<HexCollider> _pressed;
  Ref<HexCollider> _lastDragHover;
  Vec2 _pressStartWorldPos{0};
  bool _isDragging = false;
  std::optional<int> _activeFingerId;
  std::optional<BoosterSelection> _boosterSelection;
  std::function<bool()> _isBusy;
  std::function<void(Gesture)> _onHeld;
  bool _isHolding = false;
  // The press under way began while the board was busy.
  bool _isPressHeld = false;

  HEXFOLD_FIELDS(HexInputController2D, _dragThreshold)
};

}  // namespace hexfold::board
