#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "board/contracts/round_rules.hpp"
#include "board/round/round_lifetime.hpp"
#include "engine/objects/signal.hpp"
#include "engine/space/camera.hpp"
#include "engine/space/hex_collider.hpp"
#include "foundation/events/event_manager.hpp"

namespace hexfold::board {

// Turns touches and mouse presses on tile colliders into taps and drags. It knows which cell is drawn on each tile,
// since the player aims at what the screen shows, and nothing else of the rules. The lock is one flag, not a count: the
// latest event decides, whoever sent it.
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

  // When a gesture on the board is taken, decided at its press.
  enum class GestureTurn {
    // At once, as the board is drawn at its press and at its release: a tap answers in its own frame, and a move
    // takes its turn among the player's actions when it is made.
    AsMade,
    // In a turn of its own among the player's actions, as if it were made then, since an action before it may
    // change what it means: a booster may undo a move, remove cells or open a choice that the gesture answers.
    InItsTurn,
  };
  // A press on the board and its release: a drag once the pointer has gone further than the drag threshold, a tap
  // otherwise. `Released` is none off the board. Each cell is the id of the cell drawn on the tile then, 0 for none.
  struct Gesture {
    Ref<HexCollider> Pressed;
    std::uint64_t PressedCell = 0;
    Ref<HexCollider> Released;
    std::uint64_t ReleasedCell = 0;
    bool IsDrag = false;
    GestureTurn Turn = GestureTurn::AsMade;
  };
  // `turnOf` decides at each press when the gesture is taken; one to be taken in its turn goes to `onInItsTurn` when
  // it is made, and does nothing until then.
  void RouteGestures(std::function<GestureTurn()> turnOf, std::function<void(Gesture)> onInItsTurn) {
    _turnOf = std::move(turnOf);
    _onInItsTurn = std::move(onInItsTurn);
  }
  // Does now what the gesture would do if it were made now, on the board as it is drawn now.
  void Take(Gesture gesture);
  // Lets the gesture go without taking it. A drag's picture goes with it.
  void LetGo(const Gesture& gesture) {
    if (gesture.IsDrag) Deselect();
  }

  bool IsBlocked() const { return _isBlocked; }
  // A press on the board is under way that is to be taken as it is made, and so may become a move.
  bool IsPressingAsMade() const { return _pressed && _pressTurn == GestureTurn::AsMade; }
  // The id of the selected cell, 0 for none.
  std::uint64_t SelectedCell() const { return _selectedCell; }
  bool IsBoosterSelectionMode() const { return _boosterSelection.has_value(); }

  // A tap on a cell, or on an empty tile while nothing is selected: the tile, and the id of the cell drawn on it at the
  // press, 0 for an empty one.
  Signal<HexCollider&, std::uint64_t> OnSelect;
  Signal<> OnDeselect;
  // The tile on which the selected cell was tapped, and the empty tile tapped after it.
  Signal<HexCollider&, HexCollider&> OnPairSelected;
  // The pressed tile, the tile under the pointer, and the id of the cell drawn on the pressed tile at the press.
  Signal<HexCollider&, HexCollider&, std::uint64_t> OnDrag;
  Signal<HexCollider&, HexCollider&, std::uint64_t> OnDrop;
  Signal<> OnAnyPress;
  // A gesture taken in its turn, just before it is read: what is drawn now is what it goes by.
  Signal<const Gesture&> OnTaking;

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
  void Act(const Gesture& gesture);
  void EndDrag(const Gesture& gesture);
  void EndDragPicture();
  void EndTap(const Gesture& gesture);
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
  // The cell drawn on the collider's tile, 0 for none.
  std::uint64_t CellOn(const HexCollider* collider) const {
    return collider != nullptr ? _controller->GetIdByCollider(*collider) : 0;
  }

  // World units.
  float _dragThreshold = 0.12F;

  Ref<Camera> _camera;
  IRoundController* _controller = nullptr;
  bool _isBlocked = false;
  Ref<HexCollider> _selected;
  std::uint64_t _selectedCell = 0;
  Ref<HexCollider> _pressed;
  std::uint64_t _pressedCell = 0;
  GestureTurn _pressTurn = GestureTurn::AsMade;
  Ref<HexCollider> _lastDragHover;
  Vec2 _pressStartWorldPos{0};
  bool _isDragging = false;
  std::optional<int> _activeFingerId;
  std::optional<BoosterSelection> _boosterSelection;
  std::function<GestureTurn()> _turnOf;
  std::function<void(Gesture)> _onInItsTurn;

  HEXFOLD_FIELDS(HexInputController2D, _dragThreshold)
};

}  // namespace hexfold::board
