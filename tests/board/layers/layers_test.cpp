/*
 * Exercises the field layers that change the board outside an ordinary move: boosters, gravity,
 * tiles for sale and conveyor rings. Each one changes the model at once and lets pictures, merges
 * and refills follow over later frames, so the tests compare the position right after a call with
 * the state after ComeToRest. The fixture for tile mechanics acts as the level's gravity rule and
 * its list of tiles for sale, and a test plugs it into Mechanics where it needs them. The last
 * test mixes the mechanics at random to show that the board still settles.
 */
#include "board/support/board_test.hpp"
#include "engine/base/random.hpp"

namespace hexfold::board {
namespace {

using Boosters = BoardTest;

TEST_F(Boosters, RemoveWhatTheyAimAtAndRefillOnlyAnEmptiedBoard) {
  IFieldBoosterLayer& boosters = _field.Boosters();
  Lay("0,0=2 1,1=B 2,2=8 4,4=8");
  // An empty tile and a number that is not on the board are no-ops: not even BoosterCellsRemoved
  // is raised.
  boosters.RemoveCellBooster({3, 3});
  boosters.RemoveAllOfTypeBooster(CellType::T64);
  EXPECT_EQ(TakeEvents(), "");
  boosters.RemoveCellBooster({1, 1});
  EXPECT_EQ(TakeEvents(), "BlockerDestroyed BoosterCellsRemoved");
  boosters.RemoveAllOfTypeBooster(CellType::T8);
  EXPECT_EQ(TakeEvents(), "CellDestroyed CellDestroyed BoosterCellsRemoved");
  // Only the 2 is left, so asking for five removes one. That empties the board, and only then is
  // SpawnNextCells raised.
  boosters.RemoveFiveRandomBooster();
  EXPECT_EQ(TakeEvents(), "CellDestroyed BoosterCellsRemoved SpawnNextCells");
  EXPECT_FALSE(_field.Settle().IsReadyFor(board::SettleState::Waiter::Settled));
  ComeToRest();
}

TEST_F(Boosters, TheRandomRemovalTakesLowNumbersFirst) {
  // Three of the nine cells, 2, 4 and 32, are below 64 and must be among the five removed. The
  // other two come from the six higher ones, so the test can fix only a lower bound for the four
  // that remain.
  Lay("0,0=64 0,1=32 0,2=128 0,3=64 1,0=2 1,1=256 2,0=512 2,2=4 3,3=64");
  _field.Boosters().RemoveFiveRandomBooster();
  EXPECT_EQ(_field.Model().FieldView.Count(), 4);
  for (const auto& [coord, cell] : _field.Model().FieldView) EXPECT_GE(cell->Type(), CellType::T64);
}

TEST_F(Boosters, AnUpgradeMayMergeButNeverRefills) {
  Lay("0,0=2 0,1=8 0,2=8 4,4=8192");
  // 8192 is the highest number, so this call changes nothing and raises no event. The log below
  // holds the upgrade of the 2 alone.
  _field.Boosters().UpgradeCellBooster({4, 4});
  _field.Boosters().UpgradeCellBooster({0, 0});
  EXPECT_EQ(TakeEvents(), "SpawnCell CellUpgraded");
  // The second upgrade makes 0,0 an 8 beside two others, and the three merge into 32.
  _field.Boosters().UpgradeCellBooster({0, 0});
  ComeToRest();
  EXPECT_EQ(Position(), "0,0=32 4,4=8192");
  Drag({0, 0}, {2, 2});
  // The log was last emptied before the merge, so the single request belongs to the drag: neither
  // upgrade nor merge asked for a refill.
  EXPECT_EQ(CountOf(CustomEventType::SpawnNextCells), 1);
}

TEST_F(Boosters, ASelectionDimsWhatItCannotTake) {
  IFieldBoosterLayer& boosters = _field.Boosters();
  Lay("0,0=2 1,1=B 4,4=8192");
  EXPECT_TRUE(boosters.IsBoosterTarget({1, 1}, BoosterType::RemoveOne));
  EXPECT_FALSE(boosters.IsBoosterTarget({1, 1}, BoosterType::RemoveAllOfType));
  // Three tiles are occupied and the count is 2, so it must not be read as the number of occupied
  // tiles.
  EXPECT_EQ(boosters.CountBoosterTargets(BoosterType::RemoveOne), 2);
  boosters.BeginCellSelection(BoosterType::UpgradeSelected);
  EXPECT_EQ(InheritedAlpha(Cell({0, 0}).Entity()), 1);
  // An 8192 cannot be upgraded, so it is dimmed while the 2 keeps its full opacity.
  EXPECT_EQ(InheritedAlpha(Cell({4, 4}).Entity()), 0.35F);
  boosters.EndCellSelection();
  ComeToRest();
}

class TileLayers : public BoardTest, public IGravityRule, public IBuyableCells {
 protected:
  static constexpr int kDown = 1;
  // The top of the first column. The wrap from its end to its start is a jump.
  const std::vector<OffsetCoord> kRing{{0, 0}, {0, 1}, {0, 2}, {0, 3}};

  bool HasGravity() const override { return true; }
  std::vector<OffsetCoord> Coords() const override { return _forSale; }

  Task<> Pull() { return _field.Gravity().ApplyGravityAsync(kDown, 0.25F); }
  void Turn(int direction) {
    // The rotation has to come first: the check then looks for chains among the cells at their new
    // places.
    _field.Conveyors().RotateConveyorRing(kRing, direction, ConveyorAnimationConfig{});
    _field.Conveyors().CheckConveyorCells(kRing);
  }

  std::vector<OffsetCoord> _forSale;
};

TEST_F(TileLayers, GravityTurnsEachLineAndMergesWhatMeets) {
  // A line turns as a loop: the 8 at its end comes back in at 0,0. In the second case the 2 passes
  // over the blocker from 0,1 to 0,3. In the third the cells arrive on 0,0, 0,1 and 0,2 and merge
  // into one 8.
  const std::tuple<const char*, const char*, int> kCases[] = {
      {"0,0=2 0,1=4 0,4=8", "0,0=8 0,1=2 0,2=4", 0},
      {"0,1=2 0,2=B", "0,2=B 0,3=2", 0},
      {"0,0=2 0,1=2 0,4=2", "0,1=8", 1},
  };
  for (const auto& [before, after, batches] : kCases) {
    Lay(before);
    const Task<> pass = Pull();
    RunFrames(10);
    // After ten frames the cells are still sliding, and a chain must not merge before they arrive.
    EXPECT_EQ(CountOf(CustomEventType::CellMatched), 0);
    ComeToRest();
    EXPECT_EQ(pass.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(Position(), after);
    EXPECT_EQ(CountOf(CustomEventType::MergeBatchComplete), batches);
  }
}

TEST_F(TileLayers, OnAGravityLevelTheRefillWaitsToBeReleased) {
  _field.Mechanics().Gravity = this;
  Lay("0,0=2");
  Drag({0, 0}, {2, 2});
  EXPECT_EQ(TakeEvents(), "MovePerformed ChainComplete");
  // The move left its refill request pending. The first call raises it and uses it up, so the
  // second adds nothing.
  _field.Gravity().ResolveDeferredSpawn();
  _field.Gravity().ResolveDeferredSpawn();
  EXPECT_EQ(TakeEvents(), "SpawnNextCells");

  Drag({2, 2}, {0, 0});
  // A request still pending when a new round starts is dropped, or the old round would refill the
  // new board.
  StartRound();
  _field.Gravity().ResolveDeferredSpawn();
  EXPECT_EQ(TakeEvents(), "");
}

TEST_F(TileLayers, GravityLeavesASplitInTheAirAlone) {
  Lay("0,0=64 0,2=2 0,3=2 4,4=2");
  _field.Promoters().PlacePromoter({0, 2});
  // Three 2s meet on the promoter and make two 4s, on 0,1 and 0,2, which are still in flight when
  // gravity pulls.
  Drag({4, 4}, {0, 1});
  ASSERT_EQ(Position(), "0,0=64 0,1=4 0,2=4");
  Pull().Forget();
  ComeToRest();
  // The 64 passes over both halves as it would over blockers, from 0,0 to 0,3.
  EXPECT_EQ(Position(), "0,1=4 0,2=4 0,3=64");
}

TEST_F(TileLayers, ATileForSaleIsNoTileUntilItIsBought) {
  std::vector<ExtraSlotPurchaseRequestEvent> requests;
  Record(CustomEventType::ExtraSlotPurchaseRequest, requests);
  _forSale = {{2, 5}};
  _field.Mechanics().BuyableCells = this;
  _field.ExtraSlots().PlaceOnEmptyLayer(Spawn(R"({"CellField": {}, "HexCollider": {"radius": 92}})"), {2, 5});
  // A real tile beyond the one for sale gives gravity somewhere to carry the cell.
  _field.ExtraSlots().AddExtraSlotCell({2, 6});
  _field.ExtraSlots().RefreshLayoutFit();
  Lay("2,4=2");

  TapTile({2, 5});
  EXPECT_THAT(requests, testing::ElementsAre(testing::FieldsAre(OffsetCoord{2, 5})));
  // Refused once, as a blocker is: no path check follows.
  for (const bool isDrag : {false, true}) {
    TakeEvents();
    isDrag ? Drag({2, 4}, {2, 5}) : Pair({2, 4}, {2, 5});
    EXPECT_EQ(CountOf(CustomEventType::MoveBlocked), 1);
  }
  Pull().Forget();
  ComeToRest();
  // The tile for sale is skipped like a gap: the 2 goes from 2,4 straight to 2,6.
  EXPECT_EQ(Position(), "2,6=2");

  _field.ExtraSlots().AddExtraSlotCell({2, 5});
  Drag({2, 6}, {2, 5});
  EXPECT_EQ(Position(), "2,5=2");
}

TEST_F(TileLayers, ARingTurnsAtOnceAndKeepsTheBoardBusyWhileItsCellsMove) {
  Lay("0,0=2 0,2=4 3,3=8");
  Turn(-1);
  // Against the ring's order the 2 on its first tile wraps to the last, and the 4 moves from 0,2
  // to 0,1. The cell outside the ring stays.
  EXPECT_EQ(Position(), "0,1=4 0,3=2 3,3=8");
  // A slide lasts twelve frames, so the board is busy after eleven and free after one more.
  RunFrames(11);
  EXPECT_FALSE(_field.Settle().IsReadyFor(board::SettleState::Waiter::Settled));
  RunFrames(1);
  EXPECT_TRUE(_field.Settle().IsReadyFor(board::SettleState::Waiter::Settled));
  ComeToRest();
}

TEST_F(TileLayers, ARingLetsTheBoardSettleWhateverBecomesOfItsCells) {
  Lay("0,0=2 0,1=2 0,3=2");
  // The 2 on 0,3 wraps to 0,0 and joins the two that moved to 0,1 and 0,2, which makes a chain.
  Turn(1);
  ComeToRest();
  EXPECT_EQ(Position(), "0,0=8");

  Turn(1);
  // The 8 already counts as standing on 0,1, so the booster replaces it in the middle of its
  // slide. The slide's count must still be given back.
  _field.Boosters().UpgradeCellBooster({0, 1});
  ComeToRest();

  // The old round's slides must not be taken off the new round's count.
  Turn(1);
  RunFrames(6);
  StartRound();
  Lay("0,0=2");
  Turn(1);
  // Six frames before and nine after the restart would be enough for the old slide to finish,
  // while the new one still needs three.
  RunFrames(9);
  EXPECT_FALSE(_field.Settle().IsReadyFor(board::SettleState::Waiter::Settled));
  ComeToRest();
}

// Far harder than the game, whose passes wait for each other: here everything may strike in any frame.
TEST_F(TileLayers, EveryMechanicAtOnceStillComesToRest) {
  // The fixed seed makes a failure repeat with the same strikes.
  Random random(7);
  const auto anyTile = [&random] { return OffsetCoord{random.Range(0, 5), random.Range(0, 5)}; };
  const auto anyCell = [&] {
    const auto cells = _field.Model().FieldView.Keys();
    // With no cells left there is nothing to pick from, so any tile serves, and the mechanics must
    // cope with an empty target.
    return cells.empty() ? anyTile() : random.Pick(cells);
  };
  const std::function<void()> kStrikes[] = {
      [&] { Pair(anyCell(), anyTile()); },
      [&] { Drag(anyCell(), anyTile()); },
      [&] { Refill({2, 2, 4, 8}); },
      [&] { Turn(1); },
      [&] { Pull().Forget(); },
      [&] { _field.Promoters().PlacePromoter(anyCell()); },
      [&] { _field.Multipliers().PlaceMultiplier(anyTile(), FactorType::X2, false); },
      [&] { _field.RankUpgraders().PlaceRankUpgrader(anyCell(), 1); },
      [&] { _field.RankUpgraders().TickRankUpgraders(); },
      [&] { _field.Blockers().PlaceBlocker(anyTile()); },
      [&] { _field.Boosters().RemoveCellBooster(anyCell()); },
  };
  for (int round = 0; round < 20 && !HasFailure(); ++round) {
    StartRound();
    Refill({2, 2, 2, 4, 4, 8, 8, 2, 4});
    for (int strike = 0; strike < 80; ++strike) {
      random.Pick(kStrikes)();
      RunFrames(random.Range(0, 5));
      // Three quarters through each round the board is also set back to a snapshot while other
      // mechanics may still be running.
      if (strike == 60 && _history.CanUndo()) _field.Boosters().RestoreSnapshot(_history.GetSnapshot());
    }
    ComeToRest();
    EXPECT_FALSE(_input.IsBlocked());
  }
}

}  // namespace
}  // namespace hexfold::board
