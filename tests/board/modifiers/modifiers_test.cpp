/*
 * Tests the modifiers a tile or cell can carry: multipliers that raise a chain's points, promoters
 * that split a merge result in two, and rank upgraders that double their cell after a number of
 * ticks. Multipliers belong to tiles, while an upgrader travels with its cell, and several tests
 * move a cell to tell the two apart. The fixture registers itself as the listener for removed
 * multipliers and collects every CellUpgraded event. Splits change the model at once but land more
 * than a second later, and the tests use that gap.
 */
#include "board/support/board_test.hpp"
#include "engine/graphics/label.hpp"

namespace hexfold::board {
namespace {

using testing::ElementsAre;

class Modifiers : public BoardTest, public IMultiplierLifetimes {
 protected:
  Modifiers() {
    _field.Mechanics().Multipliers = this;
    Record(CustomEventType::CellUpgraded, _upgrades);
  }

  void OnMultiplierRemovedFromField(OffsetCoord coord) override { _expired.push_back(coord); }

  std::string BadgeOn(OffsetCoord coord) {
    // The badge follows the tile with a frame's delay, so one frame has to run before it is read.
    RunFrames(1);
    const Node* badge = Cell(coord).GetChildModifierVisual();
    return badge != nullptr ? badge->FindInChildren<Label>()->Text() : "";
  }

  // Merges three cells on 0,1, across a promoter on 0,2. The halves go to those two tiles.
  void BeginSplit(int number, std::string_view others = "") {
    Lay(Format("0,0=B 0,2={0} 0,3={0} 4,4={0} {1}", number, others));
    // Has to come before the drag, because the merge is what sets the promoter off.
    _field.Promoters().PlacePromoter({0, 2});
    Drag({4, 4}, {0, 1});
  }

  std::vector<OffsetCoord> _expired;
  std::vector<CellUpgradedEvent> _upgrades;
};

TEST_F(Modifiers, ATileTakesOneAndPromotersAndUpgradersKeepApart) {
  Lay("0,0=2 0,1=4 2,2=8 2,3=16 4,0=32 4,4=64");
  ASSERT_TRUE(_field.Promoters().PlacePromoter({0, 0}));
  ASSERT_TRUE(_field.RankUpgraders().PlaceRankUpgrader({2, 2}, 3));
  ASSERT_TRUE(_field.Multipliers().PlaceMultiplier({4, 0}, FactorType::X2, false));

  for (const OffsetCoord tile : {OffsetCoord{0, 0}, {2, 2}, {4, 0}, {9, 9}}) {
    EXPECT_FALSE(_field.Multipliers().PlaceMultiplier(tile, FactorType::X4, false));
    EXPECT_FALSE(_field.Promoters().PlacePromoter(tile));
    // The upgrader is accepted only on 4,0, where a multiplier lies. The other tiles carry a
    // promoter or an upgrader, or are off the board.
    EXPECT_EQ(_field.RankUpgraders().PlaceRankUpgrader(tile, 3), (tile == OffsetCoord{4, 0}));
  }
  // 0,1 is missing because it touches the promoter on 0,0, and 2,3 because it touches the upgrader
  // on 2,2.
  EXPECT_THAT(_field.Promoters().GetOccupiedCoordsWithoutPromoter(), ElementsAre(OffsetCoord{4, 4}));
  // Neighbours do not matter to a multiplier, so 0,1, 2,3 and 4,4 all remain.
  EXPECT_EQ(_field.Multipliers().GetAvailableCoordsForMultiplier().size(), 3U);
}

TEST_F(Modifiers, MultipliersUnderAChainMultiplyItsPointsAndAreUsedUp) {
  Lay("1,0=2 1,1=2 4,4=2");
  _field.Multipliers().PlaceMultiplier({1, 0}, FactorType::X2, false);
  // The last argument makes this one outlast its use. Both count, 2 times 4 giving 8, but only the
  // one on 1,0 is reported as removed and the ×4 badge stays.
  _field.Multipliers().PlaceMultiplier({1, 2}, FactorType::X4, true);
  Drag({4, 4}, {1, 2});
  ComeToRest();
  EXPECT_EQ(Position(), "1,2=8");
  EXPECT_EQ(_upgrades.at(0).Multiplier, 8);
  EXPECT_THAT(_expired, ElementsAre(OffsetCoord{1, 0}));
  EXPECT_EQ(BadgeOn({1, 2}), "×4");
}

TEST_F(Modifiers, AProductOfFactorsSaturates) {
  Lay("1,0=2 1,1=2 4,4=2");
  for (const int row : {0, 1, 2}) _field.Multipliers().PlaceMultiplier({1, row}, FactorType::X2048, false);
  Drag({4, 4}, {1, 2});
  // 2048 cubed is 2 to the power of 33, more than an int can hold, so the product stops at the
  // largest int instead of overflowing.
  EXPECT_EQ(_upgrades.at(0).Multiplier, std::numeric_limits<int>::max());
}

TEST_F(Modifiers, ABadgeShowsTheTileThatItsCellStandsOn) {
  Lay("0,0=2");
  _field.Multipliers().PlaceMultiplier({0, 0}, FactorType::X2, false);
  _field.Multipliers().PlaceMultiplier({0, 1}, FactorType::X4, false);
  EXPECT_EQ(BadgeOn({0, 0}), "×2");
  // The ring swaps the cell to the other tile, and its badge changes from one factor to the other
  // even though the multipliers stay put.
  _field.Conveyors().RotateConveyorRing({{0, 0}, {0, 1}}, 1, {});
  EXPECT_EQ(BadgeOn({0, 1}), "×4");
  ComeToRest();
  Drag({0, 1}, {3, 3});
  EXPECT_EQ(BadgeOn({3, 3}), "");
  Drag({3, 3}, {0, 0});
  // The cell stands still this time, so the badge has to go because the multiplier did.
  _field.Multipliers().RemoveMultiplier({0, 0});
  EXPECT_EQ(BadgeOn({0, 0}), "");
}

TEST_F(Modifiers, APromoterSplitsTheResultInTwo) {
  BeginSplit(2);
  EXPECT_EQ(TakeEvents(),
            "MovePerformed CellMatched Vibrate CellDestroyed BlockerDestroyed CellDestroyed CellMergeFlight "
            "CellPromoted SplitStarted CellUpgraded CellUpgraded PromoterActivated CellUpgraded ChainComplete");
  // Three 2s make 8, shared as two 4s. The merge also destroys the blocker on 0,0, and one half
  // takes that tile.
  EXPECT_EQ(Position(), "0,0=4 0,1=4");
  RunSeconds(1.1F);
  // ChainComplete came with the move itself, yet even after 1.1 seconds neither half has landed.
  // Code that needs the halves in place has to wait for SplitLanded.
  EXPECT_EQ(TakeEvents(), "");
  ComeToRest();
  EXPECT_EQ(TakeEvents(), "SplitLanded SplitLanded");

  // Halves are worth twice the merged number. For 4096 that is 8192, and for 8192 it would be
  // 16384 but stays at the top number.
  for (const int number : {4096, 8192}) {
    BeginSplit(number);
    ComeToRest();
    EXPECT_EQ(Position(), "0,0=8192 0,1=8192");
  }
}

TEST_F(Modifiers, HalvesMergeWhenTheyLand) {
  BeginSplit(2, "1,0=4");
  // Three connected 4s already stand in the model, but the merge waits for the landing.
  EXPECT_EQ(Position(), "0,0=4 0,1=4 1,0=4");
  ComeToRest();
  EXPECT_EQ(Position(), "0,1=16");
  EXPECT_EQ(CountOf(CustomEventType::MergeBatchComplete), 1);
}

// A half is there to take only where it is drawn: not on its tile before it has flown there. One removed before it
// lands gives up its tile.
TEST_F(Modifiers, AHalfIsTakenWhereItIsDrawnAndGivesUpItsTileWhenItIsRemoved) {
  // The 16s on 1,1, 2,0 and 2,1 wait beside 0,1, so that a fourth one moved there shows by merging
  // that the tile is free again.
  BeginSplit(2, "2,0=16 2,1=16 3,3=16 1,1=16");
  // Neither a pair of taps nor a drag may pick up the half on 0,0 while it is in flight.
  Pair({0, 0}, {3, 0});
  Drag({0, 0}, {3, 0});
  EXPECT_EQ(CountOf(CustomEventType::SelectCell), 0);

  _field.Boosters().RemoveCellBooster({0, 1});
  ComeToRest();
  Drag({3, 3}, {0, 1});
  Drag({0, 0}, {3, 0});
  ComeToRest();
  // The fourth 16 could reach 0,1 only because the removed half no longer held it, and the four
  // merged into 64.
  EXPECT_EQ(Position(), "0,1=64 3,0=4");
  EXPECT_EQ(CountOf(CustomEventType::SplitLanded), 1);
  // One move is the drag that began the split, and the other two came after the landing. The
  // attempts in flight add none.
  EXPECT_EQ(CountOf(CustomEventType::MovePerformed), 3);
}

TEST_F(Modifiers, AnUndoInTheMiddleOfASplitLeavesNothingOfIt) {
  // All these moments lie before the landing, at different stages of the split. The new board puts
  // a cell on 0,1, where a half was headed, and a leftover flight would disturb it.
  for (const float seconds : {0.1F, 0.4F, 0.7F, 1.0F}) {
    BeginSplit(2);
    RunSeconds(seconds);
    Lay("0,1=2");
    Drag({0, 1}, {3, 3});
    ComeToRest();
    EXPECT_EQ(Position(), "3,3=2");
  }
}

TEST_F(Modifiers, AnUpgraderDoublesItsCellWhenItsTurnComesAndMovesOn) {
  IFieldRankUpgraderLayer& upgraders = _field.RankUpgraders();
  Lay("0,0=4 4,4=2048");
  upgraders.PlaceRankUpgrader({0, 0}, 2);
  _field.Multipliers().PlaceMultiplier({2, 2}, FactorType::X2, false);
  Drag({0, 0}, {2, 2});

  // The upgrader came along with the dragged cell. The first of its two ticks changes no number
  // and fills the indicator by half.
  EXPECT_TRUE(upgraders.TickRankUpgraders().empty());
  EXPECT_EQ(Cell({2, 2}).Entity().FindInChildren<HexFillController>()->FillAmount(), 0.5F);
  TakeEvents();
  EXPECT_THAT(upgraders.TickRankUpgraders(),
              ElementsAre(testing::FieldsAre(OffsetCoord{2, 2}, OffsetCoord{2, 2}, CellType::T4, CellType::T8)));
  EXPECT_EQ(TakeEvents(), "SpawnCell CellUpgraded RankUpgraderSpawned");
  // The upgrader has left the cell, and the badge of the multiplier beneath it shows.
  EXPECT_EQ(BadgeOn({2, 2}), "×2");

  // The upgrader now sits on the 2048, and however many ticks pass, the number is not raised.
  for (int move = 0; move < 4; ++move) EXPECT_TRUE(upgraders.TickRankUpgraders().empty()) << "it stops at 2048";
  EXPECT_TRUE(upgraders.HasRankUpgrader({4, 4}));
  ComeToRest();
  EXPECT_EQ(Position(), "2,2=8 4,4=2048");
}

TEST_F(Modifiers, AnUpgraderPassesOverANewCellAndMergesWhatItCompletes) {
  IFieldRankUpgraderLayer& upgraders = _field.RankUpgraders();
  Lay("0,0=4 0,1=8 0,2=8 4,4=1");
  upgraders.PlaceRankUpgrader({0, 0}, 1);
  // The count is 1, yet this tick, made before any move, yields nothing. After the next move the
  // same upgrader fires at once.
  EXPECT_TRUE(upgraders.TickRankUpgraders().empty());

  Drag({4, 4}, {4, 3});
  EXPECT_EQ(upgraders.TickRankUpgraders().size(), 1U);
  // The tick turns the 4 into an 8 beside two others but does not merge them. This separate call
  // finds the chain and makes 32 on the upgraded tile.
  upgraders.CheckRankUpgraderCells({{0, 0}});
  EXPECT_EQ(Position(), "0,0=32 4,3=1");
  EXPECT_EQ(CountOf(CustomEventType::MergeBatchComplete), 1);
  ComeToRest();
}

}  // namespace
}  // namespace hexfold::board
