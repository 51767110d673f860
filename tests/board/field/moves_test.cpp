/*
 * Plays moves by tap and by drag and checks the resting board, the events raised and the undo
 * history. Boards are written as text, with a coordinate and then a value or B for a blocker, and
 * Position() gives the same notation back, so the two can be compared directly. A move may wait,
 * walk, merge and cascade over several frames, so tests either let the board come to rest before
 * reading it or run a few frames to look at it halfway.
 */
#include "board/field/turns.hpp"
#include "board/support/board_test.hpp"
#include "foundation/values/haptics.hpp"

namespace hexfold::board {
namespace {

using testing::ElementsAre;
using Moves = BoardTest;

// Moving 4,4 to 0,2 makes an 8, which then meets the two beside it.
constexpr const char* kCascade = "0,0=2 0,1=2 0,3=8 0,4=8 4,4=2";

TEST_F(Moves, TapsAndDragsGiveTheSameResults) {
  const struct {
    const char* Name;
    const char* Before;
    OffsetCoord To;
    const char* After;
    int Refills;
  } kCases[] = {
      {"three in a row", "1,0=2 1,1=2 4,4=2", {1, 2}, "1,2=8", 0},
      {"too few", "1,1=2 1,3=4 4,4=2", {1, 2}, "1,1=2 1,2=2 1,3=4", 1},
      {"all that touch", "1,0=2 1,1=2 1,3=2 3,0=2 4,4=2", {1, 2}, "1,2=8 3,0=2", 0},
      {"a cascade", kCascade, {0, 2}, "0,2=32", 0},
      {"nothing grows beyond 8192", "1,0=4096 1,1=4096 4,4=4096", {1, 2}, "1,2=8192", 0},
      {"blockers beside the chain break", "0,0=B 1,0=2 1,1=2 1,3=B 4,0=B 4,4=2", {1, 2}, "1,2=8 4,0=B", 0},
  };
  // Refills also tells whether the move merges. At 0 there is a hint and one ChainComplete; at 1
  // there is neither, and SpawnNextCells is raised instead.
  for (const auto& [name, before, to, after, refills] : kCases) {
    for (const bool isDrag : {false, true}) {
      SCOPED_TRACE(name);
      Lay(before);
      const auto hint = _field.Hints().SimulateMergeAt({4, 4}, to);
      EXPECT_EQ(hint.has_value(), refills == 0);
      // Three 2s make an 8, four times the value, so three 4096s would make 16384; the hint has to
      // stop at 8192 as the move does.
      EXPECT_TRUE(!hint || hint->ResultType <= CellType::T8192);
      isDrag ? Drag({4, 4}, to) : Pair({4, 4}, to);
      ComeToRest();
      EXPECT_EQ(Position(), after);
      EXPECT_EQ(CountOf(CustomEventType::SpawnNextCells), refills);
      EXPECT_EQ(CountOf(CustomEventType::ChainComplete), 1 - refills);
    }
  }
}

TEST_F(Moves, AHintDoesNotCountTheMovingCellTwice) {
  // The board holds only two 2s. Counting the moving one at its old tile as well would make three
  // and give a false hint.
  Lay("1,0=2 1,1=2");
  EXPECT_FALSE(_field.Hints().SimulateMergeAt({1, 1}, {2, 0}));
}

TEST_F(Moves, ACascadeAnnouncesEachStepAndLocksInputForItsPause) {
  std::vector<CellUpgradedEvent> upgrades;
  std::vector<HapticType> vibrations;
  Record(CustomEventType::CellUpgraded, upgrades);
  Record(CustomEventType::Vibrate, vibrations);
  Lay(kCascade);
  // Both steps raise this same run of events, so it is expected once after the move and once after
  // the pause.
  const std::string merge =
      "CellMatched Vibrate CellDestroyed SpawnCell CellUpgraded "
      "CellDestroyed CellMergeFlight CellDestroyed CellMergeFlight";

  Drag({4, 4}, {0, 2});
  // The frame counts are exact: a shorter pause would put the second merge into the first list,
  // and a longer one would leave the second list without it.
  RunFrames(8);
  EXPECT_EQ(TakeEvents(), "MovePerformed " + merge + " LockInput");
  RunFrames(1);
  EXPECT_EQ(TakeEvents(), merge + " UnlockInput ChainComplete");

  EXPECT_THAT(upgrades, ElementsAre(testing::FieldsAre(OffsetCoord{0, 2}, CellType::T8, 8, false, 1, 0),
                                    testing::FieldsAre(OffsetCoord{0, 2}, CellType::T32, 32, true, 1, 1)));
  EXPECT_THAT(vibrations, ElementsAre(HapticType::Light, HapticType::Medium));
}

TEST_F(Moves, ACascadeStepWhoseChainIsGoneIsSkipped) {
  Lay(kCascade);
  Drag({4, 4}, {0, 2});
  // Without the 8 at 0,3 the merged one has only 0,4 to match, which is one cell too few. The
  // chain still has to complete once and give input back.
  _field.Boosters().RemoveCellBooster({0, 3});
  ComeToRest();
  EXPECT_EQ(Position(), "0,2=8 0,4=8");
  EXPECT_EQ(CountOf(CustomEventType::ChainComplete), 1);
  EXPECT_FALSE(_input.IsBlocked());
}

TEST_F(Moves, LeavingTheRoundEndsItsCascadeAndItsWalk) {
  Lay(kCascade);
  Drag({4, 4}, {0, 2});
  // Clears the first merge's events, so that the next reading holds only what came after the round
  // ended.
  TakeEvents();
  _round.End();
  EXPECT_TRUE(_field.Settle().IsReadyFor(board::SettleState::Waiter::Check));
  RunSeconds(1);
  EXPECT_EQ(TakeEvents(), "UnlockInput");

  StartRound();
  Lay(kCascade);
  Pair({4, 4}, {0, 2});
  // The round is replaced with the walk still to finish. The old walk must neither raise an event
  // nor touch the new round's 16.
  StartRound();
  Lay("4,4=16");
  ComeToRest();
  EXPECT_EQ(TakeEvents(), "");
  EXPECT_EQ(Position(), "4,4=16");
}

TEST_F(Moves, ARefusedMoveChangesNothing) {
  // The 2 sits in a corner closed off by a blocker and two 4s. So 3,3 is empty but cannot be
  // reached, while 0,1 is taken by the blocker.
  const char* kWalledIn = "0,0=2 0,1=B 1,0=4 1,1=4";
  const struct {
    bool IsDrag;
    OffsetCoord To;
    int Refusals;
  } kCases[] = {{false, {3, 3}, 1}, {true, {3, 3}, 2}, {false, {0, 1}, 1}, {true, {0, 1}, 1}};
  for (const auto& [isDrag, to, refusals] : kCases) {
    Lay(kWalledIn);
    isDrag ? Drag({0, 0}, to) : Pair({0, 0}, to);
    ComeToRest();
    EXPECT_EQ(CountOf(CustomEventType::MoveBlocked), refusals);
    EXPECT_EQ(Position(), kWalledIn);
    EXPECT_FALSE(_history.CanUndo());
    // Full scale shows that picking the cell up left no mark on its body.
    EXPECT_EQ(Cell({0, 0}).Entity().FindChild("body")->Scale(), Vec2{1});
  }
}

// Only moves raised straight from the input's events can overlap so: a press made while the board is busy waits for
// its turn, and is taken only once the board is at rest.
TEST_F(Moves, AWalkWhoseTargetIsTakenGoesBackAndLeavesNoUndo) {
  Lay("0,0=2 4,3=4");
  const auto tileAt = [this](OffsetCoord coord) -> HexCollider& {
    return *_field.Model().CellsEmpty.GetOr(coord)->Entity().FindInChildren<HexCollider>();
  };
  {
    // The drop is made first, while the board is busy, so it takes the tile before the walk's turn comes.
    const auto busy = _field.Settle().BeginWork();
    _input.OnDrop.Raise(tileAt({4, 3}), tileAt({4, 4}), Cell({4, 3}).Id());
    _input.OnSelect.Raise(tileAt({0, 0}), Cell({0, 0}).Id());
    _input.OnPairSelected.Raise(tileAt({0, 0}), tileAt({4, 4}));
    EXPECT_TRUE(_field.Settle().IsCellWalking());
  }
  ComeToRest();
  EXPECT_EQ(Position(), "0,0=2 4,4=4");
  EXPECT_EQ(CountOf(CustomEventType::MovePerformed), 1);
  EXPECT_EQ(CountOf(CustomEventType::MoveBlocked), 1);

  // What is left is the drop's snapshot.
  _history.GetSnapshot();
  // Taking that snapshot has emptied the history; one left by the refused walk would still allow
  // an undo.
  EXPECT_FALSE(_history.CanUndo());
}

TEST_F(Moves, AMoveWaitsForABusyBoardButIsGivenUpOnAStuckOne) {
  Lay("0,0=2");
  {
    const auto stuck = _field.Settle().BeginWork();
    Drag({0, 0}, {0, 1});
    // Something new begun now and then keeps the board busy, not stuck.
    for (int i = 0; i < 3; ++i) {
      // Each round stops one frame short of the limit before new work begins, so the whole wait is
      // nearly three times the limit and still no error is logged.
      RunFrames(MaxStuckTurnFrames - 1);
      const auto busy = _field.Settle().BeginWork();
    }
    EXPECT_EQ(CountOf(CustomEventType::MovePerformed), 0);
    EXPECT_EQ(_log.TakeErrors("without settling"), 0);
    // The frame after the last work began looks at it, and then the board stands still.
    RunFrames(MaxStuckTurnFrames + 1);
    EXPECT_EQ(_log.TakeErrors("without settling; the action waiting for it is given up"), 1);
  }
  // The stuck work has been released by now, and the move that was given up must not come back to
  // life: the 2 stays where it was.
  ComeToRest();
  EXPECT_EQ(Position(), "0,0=2");
  EXPECT_EQ(CountOf(CustomEventType::MovePerformed), 0);
}

// A move is of the cell that the player touched: one replaced before its turn is not there to move, and nothing else
// moves in its place.
TEST_F(Moves, AMoveWhoseCellIsReplacedBeforeItsTurnIsRefused) {
  Lay("0,0=2");
  Pair({0, 0}, {4, 4});
  // The booster acts before the board has been run, so the pair is still waiting when its 2
  // becomes a 4.
  _field.Boosters().UpgradeCellBooster({0, 0});
  ComeToRest();
  EXPECT_EQ(Position(), "0,0=4");
  EXPECT_EQ(CountOf(CustomEventType::MoveBlocked), 1);

  TapTile({0, 0});
  // Here the cell is replaced between the two taps, after it was selected and before a target is
  // chosen.
  _field.Boosters().UpgradeCellBooster({0, 0});
  TapTile({4, 4});
  ComeToRest();
  EXPECT_EQ(Position(), "0,0=8");
  EXPECT_EQ(CountOf(CustomEventType::MoveBlocked), 2);

  Point(PointerAction::Press, {0, 0});
  Point(PointerAction::Move, {4, 4});
  // In the drag it is replaced while the pointer is down. The count then rises by two, as it does
  // for a drag to an unreachable tile.
  _field.Boosters().UpgradeCellBooster({0, 0});
  Point(PointerAction::Release, {4, 4});
  ComeToRest();
  EXPECT_EQ(Position(), "0,0=16");
  EXPECT_EQ(CountOf(CustomEventType::MoveBlocked), 4);
  EXPECT_EQ(CountOf(CustomEventType::MovePerformed), 0);
}

TEST_F(Moves, AMergedNeighbourFliesInWithoutItsBounce) {
  Lay("1,0=2 1,1=2 4,4=2");
  // The Ref turns empty once the merged neighbour is destroyed, and that is what ends the loop
  // below.
  const Ref<Node> neighbour = &Cell({1, 1}).Entity();
  Drag({4, 4}, {1, 2});
  for (float height = neighbour->Position().y; neighbour; RunFrames(1)) {
    // The height may only stay or fall from frame to frame, so a bounce, which lifts the cell,
    // fails here.
    EXPECT_LE(neighbour->Position().y, height);
    height = neighbour->Position().y;
  }
}

TEST_F(Moves, AnUndoBringsBackCellsBlockersAndGoals) {
  const char* kBefore = "0,0=B 1,0=2 1,1=2 4,4=2";
  Lay(kBefore);
  _goalProgress = {5, 1};
  Drag({4, 4}, {1, 2});
  // The snapshot belongs to the move and holds 5 and 1. These later numbers stand for progress
  // made since, which the undo has to take back.
  _goalProgress = {13, 2};
  // Restored without waiting for rest, so anything the move still had running must end at once;
  // readiness is therefore checked before ComeToRest.
  _field.Boosters().RestoreSnapshot(_history.GetSnapshot());
  EXPECT_TRUE(_field.Settle().IsReadyFor(board::SettleState::Waiter::Check));
  ComeToRest();
  EXPECT_EQ(Position(), kBefore);
  EXPECT_THAT(_goalProgress, ElementsAre(5, 1));
}

}  // namespace
}  // namespace hexfold::board
