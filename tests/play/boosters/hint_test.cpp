/*
 * Plays scripted rounds and checks when the hint hand appears, where it points and which booster
 * hints a crowded board brings. A test starts with PlayTrial, sets up cells and lets time pass
 * through Do, then reads the hand from the current World or the hints from the recorded events.
 * One test skips the screen and asks the move finder directly.
 */
#include "board/field/field_component.hpp"
#include "mechanics/hints/hint_hand.hpp"
#include "mechanics/hints/move_finder.hpp"
#include "play/support/trial_test.hpp"
#include "playtest/round/round_access.hpp"

namespace hexfold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HintTest : public TrialTest {
 protected:
  // None while it is hidden.
  static const Node* Hand() {
    // Null stands both for a view that is not in the world and for one that is not running.
    const auto* hand = World::Current().Find<mechanics::HintHandView>();
    return hand != nullptr && hand->IsRunning() ? &hand->GetNode() : nullptr;
  }
  static bool IsHandOn(OffsetCoord tile) {
    return Hand() != nullptr && glm::distance(Hand()->Position(), board::BoardModel::OffsetToWorld(tile)) < 1;
  }
  void TouchScreen() { Do("tap 2 2; tap 2 2"); }
  // Each reading lists just what came since the one before, which the crowded board test relies
  // on.
  auto BoosterHints() { return EventsAmong({"HintBoosterHand", "HintBoosterTooltip"}); }
};

TEST_F(HintTest, TheHandShowsTheGoalsMergeAfterFiveIdleSecondsInEveryRound) {
  PlayTrial(R"({"goals": [{"type": "Number", "targetCell": 8}]})");
  for (int round = 0; round < 2; ++round) {
    // The 64s would make a longer chain, and the first 2 is walled in.
    Do("play trial; cells 0,0=2 0,1=B 1,0=B 1,1=B 4,0=2 4,1=2 3,0=B 3,1=B 4,2=B 2,0=2 0,3=64 0,4=64 1,4=64 4,4=64");
    TouchScreen();
    // 4.9 and 0.2 seconds put the checks on either side of the five second mark, at 4.9 and 5.1.
    Do("wait 4.9");
    EXPECT_EQ(Hand(), nullptr);
    Do("wait 0.2");
    EXPECT_TRUE(IsHandOn({2, 0}));
    Do("wait 1");
    EXPECT_TRUE(IsHandOn({3, 2}));
    Do("wait 0.55");
    EXPECT_TRUE(IsHandOn({2, 0}));
    TouchScreen();
    EXPECT_EQ(Hand(), nullptr);
  }
}

// The player is to pick a cell for the booster, not to make the move that a hand would show.
TEST_F(HintTest, NoHandWhileABoosterAsksForACellAndTheUsualOneOnceItIsDone) {
  PlayTrial();
  for (const char* end : {"tap RemoveOne", "tap 2 2"}) {
    SCOPED_TRACE(end);
    Do("play trial; set RemoveOne 1; cells 0,0=2 0,1=2 2,2=2; tap RemoveOne; wait 7");
    EXPECT_EQ(Hand(), nullptr);
    Do(Format("{0}; wait 4.9", end));
    EXPECT_EQ(Hand(), nullptr);
    Do("wait 0.2");
    EXPECT_NE(Hand(), nullptr);
  }
  // One event for each pass, in the loop's order: tapping the booster again cancels it, tapping a
  // cell uses it.
  EXPECT_THAT(EventsAmong({"BoosterSelectionCancelled", "BoosterUsed"}),
              ElementsAre("BoosterSelectionCancelled", "BoosterUsed"));
}

TEST_F(HintTest, WithoutAMergeItPairsCellsUpOrShowsAnyMove) {
  PlayTrial();
  const auto find = [] {
    return mechanics::MoveFinder::TryFind(playtest::RoundService<board::FieldComponent>().Hints(), {},
                                          CosmeticRandom());
  };
  // The two 4s are paired although they lie apart. With a 4 and an 8 there is no pair, so any move
  // will do, and a walled-in 4 has none.
  Do("cells 0,0=4 4,4=4 2,2=8");
  EXPECT_EQ(find().value().ResultType, CellType::T4);
  Do("cells 0,0=4 2,2=8");
  EXPECT_EQ(find().value().ResultType, CellType::Simple);
  Do("cells 0,0=4 0,1=B 1,0=B 1,1=B");
  EXPECT_FALSE(find().has_value());
}

TEST_F(HintTest, ACrowdedBoardGetsBoosterHintsUntilTheRoundIsPausedOrLeft) {
  PlayTrial();
  CrowdBoard();
  Do("wait 30");
  EXPECT_THAT(BoosterHints(), ElementsAre("HintBoosterHand"));
  EXPECT_EQ(Hand(), nullptr);

  // The waits add up to 24 seconds, but none reaches five.
  for (int i = 0; i < 6; ++i) Do("tap 0 0; wait 4");
  EXPECT_THAT(BoosterHints(), ElementsAre("HintBoosterTooltip"));

  Do("tap pauseButton; wait 30; tap exitButton; settle; tap yesButton; wait 30");
  EXPECT_THAT(BoosterHints(), IsEmpty());
}

}  // namespace
}  // namespace hexfold
