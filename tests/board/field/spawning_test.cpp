/*
 * Checks how new cells reach the board, from the opening spawn to refills dropped from the queue.
 * A test narrows the free tiles or lays cells out first, calls Spawn or Refill, then advances
 * frames and compares the model, the event log and the count of landed refills. The model holds a
 * cell as soon as its flight starts, while landing, chains and the release of input come in later
 * frames. Assertions made before ComeToRest therefore look at the flight itself, and moving them
 * after it would change what they prove.
 */
#include "board/model/chain_search.hpp"
#include "board/support/board_test.hpp"
#include "engine/ui/canvas.hpp"

namespace hexfold::board {
namespace {

class Spawning : public BoardTest {
 protected:
  // Leaves only these tiles free.
  void BlockAllBut(const CoordSet& free) {
    for (const OffsetCoord tile : _field.Model().GetFreeCoords()) {
      // A test that leaves as many tiles free as it drops cells knows where they land without
      // knowing how tiles are chosen.
      if (!free.Contains(tile)) _field.Blockers().PlaceBlocker(tile);
    }
  }
};

TEST_F(Spawning, TheFirstCellsCompleteNoChain) {
  std::vector<int> numbers(40, 2);
  // The 3 has no cell type behind it, so it must cost one warning and not stop the numbers after
  // it from being placed.
  numbers[1] = 3;
  _field.Spawn(numbers);
  ComeToRest();
  EXPECT_EQ(_log.TakeWarnings("no prefab for tile type 3"), 1);
  EXPECT_GT(_field.Model().FieldView.Count(), 5);
  for (const OffsetCoord tile : _field.Model().FieldView.Keys()) {
    // Three equal neighbours would merge, so a group of two is the largest allowed around any of
    // the cells.
    EXPECT_LT(FindChain(_field.Model(), tile, CellType::T2, tile).size(), 3U);
  }
}

TEST_F(Spawning, ReservedTilesAreServedFirstAndGetTheirModifier) {
  _field.Promoters().RegisterPendingPromoter({3, 3});
  _field.RankUpgraders().RegisterPendingRankUpgrader({3, 3}, 2);
  // The tile 3,3 already belongs to the promoter, so the upgrader is turned away there with a
  // warning, while 0,0 is accepted.
  _field.RankUpgraders().RegisterPendingRankUpgrader({0, 0}, 2);
  EXPECT_EQ(_log.TakeWarnings("conflict at (3,3): already registered, skipping RankUpgrader."), 1);

  _field.Spawn({4});
  EXPECT_TRUE(_field.Promoters().HasPromoter({3, 3}));
  // The opening spawn gives its tile the modifier at once, but a refilled cell is still in flight
  // here and gets the upgrader only on landing.
  Refill({8});
  EXPECT_FALSE(_field.RankUpgraders().HasRankUpgrader({0, 0}));
  ComeToRest();
  EXPECT_EQ(Position(), "0,0=8 3,3=4");
  EXPECT_TRUE(_field.RankUpgraders().HasRankUpgrader({0, 0}));
}

TEST_F(Spawning, ARefillDropsWhatFitsLastFirst) {
  std::vector<CellSpawnedEvent> drops;
  Record(CustomEventType::CellSpawned, drops);
  BlockAllBut({{0, 0}, {2, 2}, {4, 4}});
  Refill({1, 2, 4, 8, 16});
  // Of the five numbers the first three fit. They leave one by one, so right after the call only
  // the 4 has dropped, and 2 and 1 follow.
  EXPECT_EQ(drops.size(), 1U);
  EXPECT_FALSE(_field.Settle().IsReadyFor(board::SettleState::Waiter::Settled));
  ComeToRest();

  const auto is = [](CellType type) { return testing::Field(&CellSpawnedEvent::Type, type); };
  EXPECT_THAT(drops, testing::ElementsAre(is(CellType::T4), is(CellType::T2), is(CellType::T1)));
  EXPECT_THAT(TakeEvents(), testing::EndsWith("CellSpawned DispatchEnabled ChainComplete DispatchEnabled"));

  Refill({2});
  EXPECT_EQ(_refillsLanded, 2) << "a full board answers at once";
}

TEST_F(Spawning, DroppedCellsMergeOneChainAtATime) {
  Lay("0,0=2 0,1=2 4,0=2 4,1=2");
  BlockAllBut({{0, 2}, {4, 2}});
  // Each drop completes a column of three, giving two chains from one refill. The refill is
  // reported landed with the first merge done and the second still waiting, which is why input
  // must stay blocked.
  Refill({2, 2});
  while (_refillsLanded == 0) RunFrames(1);
  EXPECT_EQ(CountOf(CustomEventType::CellMatched), 1);
  EXPECT_TRUE(_input.IsBlocked());
  ComeToRest();
  EXPECT_EQ(CountOf(CustomEventType::CellMatched), 2);
  EXPECT_THAT(TakeEvents(), testing::EndsWith("UnlockInput ChainComplete DispatchEnabled"));
}

TEST_F(Spawning, ADroppedCellsChainThatIsGoneAfterThePauseIsSkipped) {
  Lay("0,0=2 0,1=2 4,0=2 4,1=2");
  BlockAllBut({{0, 2}, {4, 2}});
  Refill({2, 2});
  while (_refillsLanded == 0) RunFrames(1);
  // If 0,0 is still occupied, the chain in column 0 is the one waiting. Taking a cell from it
  // leaves two, too few to merge, and the skipped chain must still give the input back.
  _field.Boosters().RemoveCellBooster(_field.Model().FieldView.Contains({0, 0}) ? OffsetCoord{0, 0}
                                                                                : OffsetCoord{4, 0});
  ComeToRest();
  EXPECT_EQ(CountOf(CustomEventType::CellMatched), 1);
  EXPECT_FALSE(_input.IsBlocked());
}

TEST_F(Spawning, AFlightThatIsCutShortStillLands) {
  Refill({2});
  // Upgrading replaces the cell, so the flight loses the object it was moving. The refill has to
  // count as landed all the same, or whoever waits for it would wait forever.
  _field.Boosters().UpgradeCellBooster(_field.Model().FieldView.Keys().front());
  ComeToRest();
  EXPECT_EQ(_refillsLanded, 1) << "destroyed in flight";

  Lay("");
  Refill({2});
  const OffsetCoord landing = _field.Model().FieldView.Keys().front();
  // The player can take the cell once it is seen over its tile, before it has come to rest there.
  while (_field.DrawnCellAt(landing) == nullptr) RunFrames(1);
  ASSERT_EQ(_refillsLanded, 1);
  // The board holds only this cell, so the tile below is free. The modulo wraps the last row to
  // the first: from row 4 the target is row 0.
  Drag(landing, {landing.Col, (landing.Row + 1) % 5});
  ComeToRest();
  EXPECT_EQ(CountOf(CustomEventType::MovePerformed), 1);
  EXPECT_EQ(_refillsLanded, 2) << "moved in flight";
}

TEST_F(Spawning, ARefillDoesNotReachIntoTheNextRound) {
  Refill({2, 4, 8});
  // Starting a round in mid-flight drops the cells without reporting a landing, and leaves no wait
  // behind that would hold up the new round.
  StartRound();
  RunSeconds(1);
  EXPECT_EQ(Position(), "");
  EXPECT_EQ(_refillsLanded, 0);
  EXPECT_TRUE(_field.Settle().IsReadyFor(board::SettleState::Waiter::Check));
}

TEST_F(Spawning, AFlightBeginsWhereTheCellStoodInTheQueueAndAsLargeOnAnyScreen) {
  Node& queue =
      *Spawn(R"({"Canvas": {}, "CanvasScaler": {}, "children": {"row": {"position": [90, 700], "scale": 0.5}}})")
           .FindChild("row");
  for (const Vec2& screen : {Vec2{540, 1080}, Vec2{1440, 3200}, Vec2{1280, 720}}) {
    Screen::Current().Size = screen;
    // The canvas needs a frame to adapt to the new screen size before the queue's place is
    // measured.
    RunFrames(1);
    ICellEntity* cell = _factory.Create(CellType::T2);
    cell->Entity().SetParent(&queue);
    // Measured before SpawnNext takes the cell out of the queue, since afterwards its rectangle is
    // that of the flight.
    const Rect queued = ScreenRect(cell->Entity());
    _field.SpawnNext({cell}, {});
    const Rect flying = ScreenRect(cell->Entity());
    EXPECT_LT(glm::distance(queued.Center(), flying.Center()), 0.1F);
    EXPECT_NEAR(cell->Entity().Scale().x, 1.8F, 0.25F);
    ComeToRest();
  }
}

}  // namespace
}  // namespace hexfold::board
