/*
 * Follows rings of tiles that carry their cells one tile on after a move: first a cue in which the
 * arrows brighten and hurry, then the turn. Most tests start a round with two rings, make a move
 * off the rings to get into the cue, then step in with another move, held-up work or the end of
 * the round. Where the numbered cells end up tells how many turns were made. The waits are matched
 * to the animation times fixed in PlayWithRings, so the two have to be changed together.
 */
#include "engine/base/random.hpp"
#include "mechanics/conveyors/conveyor_trail.hpp"
#include "play/motion/motion_test.hpp"

namespace hexfold {
namespace {

class ConveyorTest : public MotionTest {
 protected:
  // The six tiles round 2,2 turn clockwise, and the top three of column 0 turn upwards.
  void PlayWithRings(std::string_view patch = "{}") {
    // The tests count on these values: a cue of 0.4 seconds, a slide of 0.2 and an idle alpha of
    // 0.5. Half an arrow per cell puts three on the ring of six.
    Overlay("settings/ConveyorAnimationConfig.json",
            R"({"slideDuration": 0.2, "cueLeadInSeconds": 0.4, "arrowsPerCell": 0.5, "idleAlpha": 0.5})");
    Json level = Json::parse(R"({"conveyors": [
        {"cells": [{"coord": [2, 1]}, {"coord": [3, 2]}, {"coord": [3, 3]}, {"coord": [2, 3]}, {"coord": [1, 3]}, {"coord": [1, 2]}]},
        {"rotation": "CounterClockwise", "cells": [{"coord": [0, 0]}, {"coord": [0, 1]}, {"coord": [0, 2]}]}]})");
    // A merge patch joins objects key by key but replaces arrays whole, so a patch with its own
    // "conveyors" would drop both rings. The default "{}" changes nothing.
    level.merge_patch(Json::parse(patch));
    PlayTrial(level.dump());
  }

  static std::vector<mechanics::ConveyorTrail*> Trails() {
    return Field().GetNode().FindAllInChildren<mechanics::ConveyorTrail>();
  }
  static const Node& FirstArrow() { return *Trails().at(0)->GetNode().Children().at(0); }
  static float Brightness() { return FirstArrow().Find<CanvasGroup>()->Alpha; }

  // A merge off the rings, with a 16 on 2,1. Returns early in the cue.
  void MoveUntilCue() {
    Do("cells 2,1=16 4,0=2 4,1=2 4,4=2 0,4=4; drag 4 4 4 2");
    // The idle alpha is 0.5, so the first frame above 0.51 is one in which the cue has begun.
    StepUntil([] { return Brightness() > 0.51F; });
  }
};

TEST_F(ConveyorTest, EachMoveTurnsEachRingOnceAndWhatMeetsMerges) {
  // With gravity a move without a merge completes two chains.
  for (const char* patch : {"{}", R"({"gravityConfig": {"frequencyTurns": 99}})"}) {
    SCOPED_TRACE(patch);
    // A frequency of 99 switches gravity on without a pass falling due in the two moves made here.
    PlayWithRings(patch);
    Do("cells 1,2=16 0,0=32 4,4=2; drag 4 4 4 3; settle");
    // The 16 stands on the last tile of its ring's list, so a turn takes it round to the first,
    // 2,1. The other ring runs against its list, which takes the 32 from the first tile to the
    // last, 0,2.
    EXPECT_EQ(TileOf(16), "2,1");
    EXPECT_EQ(TileOf(32), "0,2");

    Do("cells 1,2=16 2,0=16 3,0=16 4,4=2; events; drag 4 4 4 3; settle");
    // The turn brings the 16 to 2,1, beside those on 2,0 and 3,0, and the three merge into one 64.
    EXPECT_EQ(TileOf(64), "2,1");
    EXPECT_EQ(EventsAmong({"MergeBatchComplete"}).size(), 1);
  }
}

TEST_F(ConveyorTest, ArrowsHurryBeforeTheTurnAndCalmDownAfterIt) {
  PlayWithRings();
  EXPECT_EQ(Trails().at(0)->GetNode().Children().size(), 3);
  const auto stride = [&] {
    const Vec2 before = FirstArrow().Position();
    Driver().Step();
    return glm::distance(before, FirstArrow().Position());
  };
  const float idleStride = stride();

  MoveUntilCue();
  // Still inside the cue of 0.4 seconds, so the cell has not left its tile. The further 0.15
  // brings the time to 0.45, when the turn has begun and the cell already counts as standing on
  // the next tile.
  Do("wait 0.3");
  EXPECT_EQ(TileOf(16), "2,1");
  EXPECT_GT(stride(), 3 * idleStride);
  EXPECT_GT(Brightness(), 0.9F);
  Do("wait 0.15");
  EXPECT_EQ(TileOf(16), "3,2");
  Do("wait 2");
  EXPECT_NEAR(Brightness(), 0.5F, 0.01F);
}

TEST_F(ConveyorTest, AMoveDuringTheCueLandsBeforeTheTurnAndGetsATurnOfItsOwn) {
  PlayWithRings();
  MoveUntilCue();
  // The ring has not begun to turn, so the 4 sets off at once and lands first, as a move made before the turn would.
  Do("tap 0 4; wait 0.25; tap 3 0");
  // Makes sure that the move really is under way; otherwise the rest would not test the overlap.
  ASSERT_TRUE(Field().Settle().IsCellWalking());
  StepUntil([&] { return TileOf(4) == "3,0"; });
  EXPECT_EQ(TileOf(16), "2,1") << "the ring waits for the move";
  Do("settle");
  EXPECT_EQ(TileOf(4), "3,0");
  // Two moves, two turns: from 2,1 to 3,2 and on to 3,3.
  EXPECT_EQ(TileOf(16), "3,3");
}

TEST_F(ConveyorTest, ATurnIsGivenUpWhenTheBoardNeverSettles) {
  PlayWithRings();
  MoveUntilCue();
  {
    // The board counts as busy for as long as this object lives. The braces end it before the
    // settle, which would otherwise wait for it.
    const auto stuck = Field().Settle().BeginWork();
    Do("wait 6");
  }
  Do("settle");
  EXPECT_EQ(_log.TakeErrors("[ConveyorSystem] IsSettled timeout"), 1);
  EXPECT_EQ(TileOf(16), "2,1");
}

TEST_F(ConveyorTest, APlayerWhoKeepsTheBoardBusyIsNoError) {
  PlayWithRings();
  MoveUntilCue();
  for (int second = 0; second < 6; ++second) {
    // The same six seconds as with stuck work, but made of walks that end and begin anew. The turn
    // is given up here too, yet without an error.
    const auto walk = Field().Settle().BeginWalk();
    Do("wait 1");
  }
  Do("settle");
  EXPECT_EQ(TileOf(16), "2,1");
  EXPECT_EQ(State()["errors"], 0);
}

TEST_F(ConveyorTest, RingsStandStillOnceTheRoundIsOver) {
  const std::function<void()> endings[] = {[] { Bus().DispatchEvent(CustomEventType::GameOver); }, LeaveRound};
  for (const auto& end : endings) {
    PlayWithRings();
    MoveUntilCue();
    end();
    // Longer than the cue and the slide together, 0.6 seconds, so a turn that had survived the
    // ending would show.
    Do("wait 0.8");
    EXPECT_EQ(TileOf(16), "2,1");
    EXPECT_TRUE(Trails().empty());
    EXPECT_TRUE(Field().Settle().IsReadyFor(board::SettleState::Waiter::Check));
  }
}

TEST_F(ConveyorTest, ABoosterMergeBeforeTheFirstMoveTurnsNothing) {
  PlayWithRings();
  for (const char* round : {"the first", "one after a move that had no turn"}) {
    SCOPED_TRACE(round);
    Do("cells 2,1=16 4,0=4 4,1=4 4,2=2; set UpgradeSelected 1; wait 0.5; tap UpgradeSelected; wait 0.5; tap 4 2; "
       "settle");
    // The booster raises the 2 on 4,2 to a 4, which merges with the two above it into a 16. The 16
    // on 2,1 has not moved, so the merge was not taken for a move.
    EXPECT_EQ(State()["cells"], Json({{"2,1", 16}, {"4,2", 16}}));

    // The round ends right after this move, before its turn. The second pass of the loop then
    // shows that the turn is not carried over into the next round.
    Do("drag 4 2 4 4");
    Bus().DispatchEvent(CustomEventType::GameOver);
    Do("play trial");
  }
}

TEST_F(ConveyorTest, UnderHastyMovesRingsAndGravityLeaveEveryCellOnItsTile) {
  Overlay("settings/BlickWaveConfig.json", R"({"intervalMin": 2, "intervalMax": 3})");
  PlayWithRings(R"({"gravityConfig": {"frequencyTurns": 2, "direction": 0}, "spawner": {"fixedItems": [2, 2, 8]}})");
  const board::BoardModel& model = Field().Model();
  // A fixed seed makes the same choices in each run, so a failure can be repeated.
  Random random(7);
  for (int burst = 0; burst < 8; ++burst) {
    Do("cells 0,0=2 2,1=8 3,3=2 4,0=8 1,4=32");
    for (int move = 0; move < 8; ++move) {
      playtest::TapTile(Driver(), random.Pick(model.FieldView.Keys()));
      playtest::TapTile(Driver(), random.Pick(model.GetFreeCoords()));
      Driver().Wait(random.Range(0.0F, 0.5F));
    }
    Do("settle");
    // A glint can still be swelling a cell after the board has settled, so the scales get time to
    // come back to 1.
    StepUntil([&] {
      return std::ranges::all_of(model.FieldView,
                                 [](const auto& entry) { return entry.second->Entity().Scale() == Vec2{1}; });
    });
    for (const auto& [tile, cell] : model.FieldView) {
      const Node& view = cell->Entity();
      EXPECT_LT(glm::distance(view.Position(), board::BoardModel::OffsetToWorld(tile)), 0.01F) << ToString(tile);
      EXPECT_EQ(InheritedAlpha(view), 1);
    }
  }
  // Many of the 64 random attempts may be refused. Without enough real moves the checks above
  // would prove little.
  EXPECT_GT(EventsAmong({"MovePerformed"}).size(), 20);
}

}  // namespace
}  // namespace hexfold
