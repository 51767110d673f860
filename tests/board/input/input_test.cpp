/*
 * Feeds pointer events to the board's input and checks which select, deselect, drag and drop
 * signals come out, and what they do to two cells. The fixture's handlers write each signal into
 * one string, and Heard empties it, so every expectation covers just what happened since the last
 * one. Pointer events go through the engine as a player's would, so windows, locks and booster
 * selection stand in the way as in play.
 */
#include "board/support/board_test.hpp"

namespace hexfold::board {
namespace {

using HexController2DGesture = HexInputController2D::Gesture;

class BoardInput : public BoardTest {
 protected:
  // The tests rely on these four roles: two cells with different numbers that cannot merge, a free
  // tile, and a place where no tile is.
  static constexpr OffsetCoord kCell{0, 0};
  static constexpr OffsetCoord kOtherCell{4, 4};
  static constexpr OffsetCoord kFree{2, 2};
  static constexpr OffsetCoord kOffBoard{2, 6};

  BoardInput() {
    Lay("0,0=2 4,4=4");
    _input.OnSelect.Add(this, [this](HexCollider&, std::uint64_t) { _heard += "select "; });
    _input.OnDeselect.Add(this, [this] { _heard += "deselect "; });
    _input.OnDrag.Add(this, [this](HexCollider&, HexCollider&, std::uint64_t) { _heard += "drag "; });
    _input.OnDrop.Add(this, [this](HexCollider&, HexCollider&, std::uint64_t) { _heard += "drop "; });
  }

  // Reading also clears, so a second call without new input returns an empty string.
  std::string Heard() { return std::exchange(_heard, {}); }
  // Lifting shows as a body scaled above 1. It is animated, so a test has to let some time pass
  // before asking.
  bool IsLifted(OffsetCoord coord) const { return Cell(coord).Entity().FindChild("body")->Scale().x > 1; }

  void ChooseTarget() {
    // The first callback says which tiles may be chosen, the second receives the choice and the
    // third hears of a cancellation. Only kCell is accepted here.
    _input.BeginBoosterSelection([](OffsetCoord coord) { return coord == kCell; },
                                 [this](OffsetCoord coord) { _heard += ToString(coord); },
                                 [this] { _heard += "cancel"; });
  }

  std::string _heard;
};

TEST_F(BoardInput, TapsMoveTheSelection) {
  // The taps build on each other. The free tile is reported but not kept as a selection, so no
  // deselect precedes the next select. The tap off the board leaves kCell selected, and a second
  // tap on a selected cell lets it go.
  const std::pair<OffsetCoord, const char*> kTaps[] = {
      {kFree, "select "},        {kCell, "select "}, {kOffBoard, ""}, {kOtherCell, "deselect select "},
      {kOtherCell, "deselect "},
  };
  for (const auto& [tile, heard] : kTaps) {
    TapTile(tile);
    EXPECT_EQ(Heard(), heard);
  }
  // OnSelect fired three times, but the tap on the free tile raises no SelectCell event.
  EXPECT_EQ(CountOf(CustomEventType::SelectCell), 2);
}

TEST_F(BoardInput, APressBecomesADragOnlyBeyondTheThreshold) {
  // A world unit is 56.25 pixels here, so the threshold is 6.75.
  for (const int pointer : {0, PointerEvent::kMouse}) {
    // The threshold is 0.12 world units: 6 pixels stay below it and count as a tap, 8 exceed it.
    // That drag ends over its own tile, so it closes with a deselect and not a drop.
    for (const auto& [pixels, heard] : {std::pair{6.0F, "select "}, {8.0F, "drag deselect "}}) {
      const Vec2 moved = ScreenOf(kCell) + Vec2{pixels, 0};
      Point(PointerAction::Press, kCell, pointer);
      _engine.Point({PointerAction::Move, moved, pointer});
      _engine.Point({PointerAction::Release, moved, pointer});
      RunFrames(3);
      EXPECT_EQ(Heard(), heard);
    }
  }
}

TEST_F(BoardInput, ADragReportsEachTileOnceAndIgnoresASecondFinger) {
  Point(PointerAction::Press, kCell);
  Point(PointerAction::Move, {1, 1});
  Point(PointerAction::Press, kOtherCell, 1);
  Point(PointerAction::Move, kFree);
  // Frames in which the pointer rests on the same tile must not report that tile again.
  RunFrames(3);
  Point(PointerAction::Release, kFree);
  Point(PointerAction::Release, kOtherCell, 1);
  // One drag for 1,1 and one for 2,2, then the drop. The second finger's press and release on the
  // other cell leave no trace.
  EXPECT_EQ(Heard(), "drag drag drop ");
  EXPECT_EQ(Position(), "2,2=2 4,4=4");
}

TEST_F(BoardInput, AnInterruptedDragLeavesNothingBehind) {
  const auto send = [this](CustomEventType begin, CustomEventType end) {
    _events.DispatchEvent(begin);
    _events.DispatchEvent(end);
  };
  const std::function<void(int)> kInterruptions[] = {
      [&](int) { send(CustomEventType::LockInput, CustomEventType::UnlockInput); },
      [&](int) { send(CustomEventType::Pause, CustomEventType::Resume); },
      [&](int pointer) { Point(PointerAction::Cancel, kFree, pointer); },
  };
  for (const int pointer : {0, PointerEvent::kMouse}) {
    for (const auto& interrupt : kInterruptions) {
      // Selecting another cell first shows that beginning a drag also lowers the earlier
      // selection.
      TapTile(kOtherCell);
      Point(PointerAction::Press, kCell, pointer);
      Point(PointerAction::Move, kFree, pointer);
      RunSeconds(0.2F);
      EXPECT_TRUE(IsLifted(kCell) && !IsLifted(kOtherCell));
      interrupt(pointer);
      // The release arrives after the interruption has ended the drag, so it must not be taken as
      // a drop on the free tile.
      Point(PointerAction::Release, kFree, pointer);
      ComeToRest();
      EXPECT_EQ(Position(), "0,0=2 4,4=4");
      EXPECT_FALSE(IsLifted(kCell));
    }
  }
}

TEST_F(BoardInput, NothingGetsThroughALockOrAWindow) {
  _events.DispatchEvent(CustomEventType::LockInput);
  TapTile(kCell);
  // The window opens while the lock is still on. After the unlock it alone can be what stops the
  // second tap.
  Spawn(R"({"Canvas": {}, "TouchArea": {}})");
  _events.DispatchEvent(CustomEventType::UnlockInput);
  TapTile(kCell);
  EXPECT_EQ(Heard(), "");
}

TEST_F(BoardInput, ABoosterWaitsForAValidTarget) {
  // Choosing a target works under a lock, and the tap on the valid cell gives the choice without
  // an ordinary select.
  _events.DispatchEvent(CustomEventType::LockInput);
  ChooseTarget();
  // A refused cell or a place off the board neither chooses nor cancels: the selection goes on
  // waiting.
  TapTile(kOtherCell);
  TapTile(kOffBoard);
  EXPECT_EQ(Heard(), "");
  TapTile(kCell);
  EXPECT_EQ(Heard(), "Offset(0,0)");

  ChooseTarget();
  // Pressing a valid target and letting go off the board backs out, unlike a plain tap there.
  Drag(kCell, kOffBoard);
  EXPECT_EQ(Heard(), "cancel");

  ChooseTarget();
  _round.End();
  EXPECT_EQ(Heard(), "cancel");
  EXPECT_FALSE(_input.IsBoosterSelectionMode());
}

// A gesture to be taken in its turn does nothing when it is made and shows no dragged picture, and is the same gesture
// when it is taken later. Which turn a gesture takes is decided at its press.
TEST_F(BoardInput, AGestureTakenInItsTurnIsTakenLaterAsIfMadeThen) {
  using enum HexInputController2D::GestureTurn;
  std::vector<HexController2DGesture> held;
  auto turn = AsMade;
  _input.RouteGestures([&turn] { return turn; },
                       [&held](HexController2DGesture gesture) { held.push_back(std::move(gesture)); });
  Point(PointerAction::Press, kCell);
  Point(PointerAction::Move, {1, 1});
  RunFrames(1);
  // A press made before keeps its answer.
  turn = InItsTurn;
  Point(PointerAction::Release, kCell);
  RunFrames(1);
  // The release came after the switch, yet the gesture is handled at once, because its press was
  // made under AsMade.
  EXPECT_EQ(Heard(), "drag deselect ");
  Point(PointerAction::Press, kCell);
  Point(PointerAction::Move, {1, 1});
  RunFrames(1);
  Point(PointerAction::Move, kFree);
  Point(PointerAction::Release, kFree);
  TapTile(kOtherCell);
  TapTile({1, 1});
  turn = AsMade;
  EXPECT_EQ(Heard(), "");
  // The whole press, moves and release make one held drag, and each tap makes one more.
  ASSERT_EQ(held.size(), 3U);
  EXPECT_TRUE(held[0].IsDrag);
  EXPECT_FALSE(held[1].IsDrag || held[2].IsDrag);

  // Order matters: the drag empties 0,0, then the first tap selects the 4 and the second sends it
  // to 1,1. The drag gives only its drop when taken, with no drag signals for the tiles passed.
  for (const auto& gesture : held) _input.Take(gesture);
  ComeToRest();
  // The held tap on a free tile, taken after the one that selects the 4, moves it there.
  EXPECT_EQ(Heard(), "drop select deselect ");
  EXPECT_EQ(Position(), "1,1=4 2,2=2");
}

}  // namespace
}  // namespace hexfold::board
