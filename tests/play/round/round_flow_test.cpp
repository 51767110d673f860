/*
 * Runs rounds on a small trial board from the play button to the window that ends them. Gestures
 * go in as text commands, and the tests then read the state and the event log. Most checks follow
 * a settle, while some tests leave a move or a drop under way on purpose to see what may overlap
 * it. Reading the log through EventsAmong also empties it, so a later check sees only what came
 * since.
 */
#include "engine/graphics/label.hpp"
#include "foundation/events/board_events.hpp"
#include "foundation/events/round_events.hpp"
#include "foundation/save/save_manager.hpp"
#include "foundation/scopes/injection.hpp"
#include "mechanics/queue/streak_component.hpp"
#include "mechanics/round/mechanic_controller.hpp"
#include "play/support/trial_test.hpp"
#include "playtest/round/round_access.hpp"
#include "playtest/visible_nodes.hpp"

namespace hexfold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using RoundFlowTest = TrialTest;

const std::vector<std::string> kEndings{"RoundLost", "GameOver", "LevelComplete"};

TEST_F(RoundFlowTest, PlayTakesEnergyAndDealsTheBoardBeforeTheQueue) {
  // A fill of 0.16 comes to the four cells counted below, and spawnCount 2 to the two numbers in
  // the queue.
  SetLevel(R"({"spawnRules": {"initialFillPercent": 0.16, "thresholds": [{"maxFillPercent": 1, "spawnCount": 2}]}})");
  Launch();
  Do("events; tap playButton; settle");

  EXPECT_THAT(EventsAmong({"Start", "ChangeEnergy", "SetNextQuery", "PrepareField", "LevelReady", "GoalUpdated"}),
              ElementsAre("Start", "ChangeEnergy", "SetNextQuery", "PrepareField", "LevelReady", "GoalUpdated"));
  EXPECT_EQ(State()["energy"], 99);
  EXPECT_EQ(CellCount(), 4);
  EXPECT_EQ(State()["queue"], Json({1024, 2048}));
}

TEST_F(RoundFlowTest, ARoundThatCannotStartCostsNothingAndOneWithoutEnergyIsFree) {
  SetLevel(R"({"spawner": null})", "broken");
  Launch();
  Do("play broken");
  EXPECT_EQ(_log.TakeErrors("Spawner is not configured for this level"), 1);
  EXPECT_EQ(State()["energy"], 100);

  Do("set Energy 0; play trial");
  EXPECT_EQ(CellCount(), 4);
}

TEST_F(RoundFlowTest, OnlyAMoveWithoutAMergeDropsTheQueueAndTheNextQueueFollowsTheFill) {
  // Up to a tenth of the board filled, the next queue holds 5; above that, 2.
  PlayTrial(
      R"({"spawnRules": {"thresholds": [{"maxFillPercent": 0.1, "spawnCount": 5}, {"maxFillPercent": 1, "spawnCount": 2}]}})");
  Do("queue 1 4");
  MergeTwos();
  Do("settle");
  EXPECT_EQ(State()["cells"], Json({{"0,2", 8}}));
  EXPECT_EQ(State()["queue"], Json({1, 4}));
  EXPECT_EQ(State()["score"], 8);

  // The 8 moves without a merge, so the 1 and the 4 drop as well: three cells, more than a tenth
  // of the board, hence a queue of 2.
  Do("tap 0 2; tap 3 3; settle");
  EXPECT_EQ(CellCount(), 3);
  EXPECT_EQ(State()["queue"].size(), 2);
  // With one cell and an emptied queue nothing drops, the fill stays under a tenth and the next
  // queue holds 5.
  Do("cells 0,0=8; queue; drag 0 0 1 1; settle");
  EXPECT_EQ(State()["queue"].size(), 5);
}

TEST_F(RoundFlowTest, ARefillAskedForDuringADropWaitsItsTurn) {
  PlayTrial();
  Do("cells 0,0=8; queue 1 2 4 16 32 64; drag 0 0 4 4");
  // The drop must still be under way here, or the refill asked for next would have nothing to wait
  // for.
  ASSERT_LT(CellCount(), 1 + 6);
  Bus().DispatchEvent(CustomEventType::SpawnNextCells);
  Do("settle");

  EXPECT_EQ(CellCount(), 1 + 6 + 1);
  EXPECT_EQ(State()["queue"].size(), 1);
}

TEST_F(RoundFlowTest, ARefillLooksOnceMoreForItsQueueAndThenGivesUp) {
  PlayTrial();
  Do("cells 0,0=8; queue 1");
  // The stray takes the real queue's place in the controller and is then destroyed, so the refill
  // has to look for the queue again and finds the real one.
  Node& stray = Node::Create("stray");
  RoundScope::Current().Get<board::IRoundController>().RegisterComponent(stray.Add<mechanics::StreakComponent>(),
                                                                         board::ComponentType::Streak);
  stray.Destroy();
  Do("wait 0.1; drag 0 0 4 4; settle");
  EXPECT_EQ(CellCount(), 2);

  // Now the real queue is gone as well, so the second look fails too, and the refill ends with a
  // single error.
  World::Current().Find<mechanics::StreakComponent>()->GetNode().Destroy();
  Do("wait 0.1");
  Bus().DispatchEvent(CustomEventType::SpawnNextCells);
  Do("wait 1");
  EXPECT_EQ(_log.TakeErrors("the board or the queue is not registered"), 1);
}

TEST_F(RoundFlowTest, ACellTakenFromTheQueueIsNoLongerScaledByItsAppearance) {
  PlayTrial();
  auto& queue = *World::Current().Find<mechanics::StreakComponent>();
  queue.SetNextQuery({1, 2, 4});
  queue.GetNextCell();
  Node& taken = queue.GetNextCell()->Entity();
  EXPECT_EQ(taken.Scale(), Vec2{1});
  // An appearance still running would overwrite this 2 during the wait.
  taken.SetScale(2);
  Do("wait 0.5");
  EXPECT_EQ(taken.Scale(), Vec2{2});
}

TEST_F(RoundFlowTest, TheLastGoalWinsTheRoundOnce) {
  PlayTrial(R"({"goals": [{"targetScore": 5}, {"type": "Number", "targetCell": 8, "requiredCount": 2}]})");
  const std::vector<std::string> kinds{"GoalUpdated", "GoalCompleted", "LevelComplete"};
  MergeTwos();
  EXPECT_EQ(State()["goals"], Json({{5, 5}, {1, 2}}));

  // The score goal is already full at 5 of 5, so the second 8 updates one goal only, and completes
  // it.
  Do("cells 0,0=2 0,1=2 4,4=2; events; drag 4 4 0 2");
  EXPECT_THAT(EventsAmong(kinds), ElementsAre("GoalUpdated", "GoalCompleted", "LevelComplete"));

  // No move is taken during the celebration, so a won round is not lost after all.
  CrowdBoard();
  MakeFatalMove();
  Do("settle");
  EXPECT_THAT(EventsAmong(kEndings), IsEmpty());
  EXPECT_EQ(State()["window"], "Win");
}

TEST_F(RoundFlowTest, TheWinWindowShowsTheScoreThatTheSkillHistoryRecords) {
  PlayTrial(R"({"goals": [{"type": "Number", "targetCell": 8, "requiredCount": 1}]})");
  // The 8 wins, and its cascade with the other two 8s goes on; then a quick second move.
  Do("cells 2,1=2 2,0=2 0,4=2 3,3=8 4,3=8 0,0=16 0,1=16 3,0=16; drag 0 4 2 2; drag 3 0 1 0; settle");
  ASSERT_EQ(State()["window"], "Win");
  EXPECT_EQ(State()["score"], 8);
  // The window's own text: the score counter above it shows an 8 as well.
  const Node* scoreText = playtest::FindVisible("scoreText");
  ASSERT_NE(scoreText, nullptr);
  EXPECT_EQ(scoreText->Find<Label>()->Text(), "8");
  EXPECT_EQ(playtest::AppService<SaveManager>().GetValue<std::string>("SkillScores"), "8");
  // The 16 is still in its corner: the quick second move did not merge it.
  EXPECT_EQ(State()["cells"]["0,0"], 16);
}

TEST_F(RoundFlowTest, PointsThatArriveAfterGameOverWinNothing) {
  PlayTrial(R"({"goals": [{"targetScore": 5}]})");
  // The points for this 8 reach the score later than the event, so GameOver, sent right after,
  // comes first. The score then passes the target of 5 without a win.
  Bus().DispatchEvent(CustomEventType::CellUpgraded, CellUpgradedEvent{.NewType = CellType::T8});
  Bus().DispatchEvent(CustomEventType::GameOver);
  Do("settle");
  EXPECT_THAT(EventsAmong(kEndings), ElementsAre("GameOver"));
  EXPECT_EQ(State()["score"], 8);
}

TEST_F(RoundFlowTest, ABoardOnWhichNoCellCanMoveIsLost) {
  PlayTrial();
  // Once the 8 is removed, the 2 in the corner is the only number left, and the three B tiles shut
  // it in.
  Do("cells 0,0=2 0,1=B 1,0=B 1,1=B 4,4=8; tap RemoveOne; tap 4 4; settle");
  EXPECT_THAT(EventsAmong(kEndings), ElementsAre("RoundLost"));

  // There are plenty of free tiles, and still room has to be made.
  Do("tap applyButton; settle; tap RemoveAllOfType; settle");
  EXPECT_FALSE(State()["cells"].contains("0,0"));
  EXPECT_EQ(CellCount(), 1);
  EXPECT_THAT(EventsAmong(kEndings), IsEmpty());
}

TEST_F(RoundFlowTest, TheVerdictWaitsOutAPauseAndDoesNotReachTheNextRound) {
  PlayTrial();
  CrowdBoard();
  MakeFatalMove();
  // The verdict on the fatal move is still pending when the pause opens, and a long wait there
  // must not bring it.
  Do("tap pauseButton; wait 5");
  EXPECT_EQ(State()["window"], "Pause");
  Do("tap continueButton; settle");
  EXPECT_EQ(State()["window"], "Continue");

  Do("play trial; events");
  CrowdBoard();
  MakeFatalMove();
  Do("tap pauseButton; settle; tap restartButton; settle; tap yesButton; settle");
  EXPECT_THAT(EventsAmong(kEndings), IsEmpty());
  EXPECT_EQ(State()["window"], "EnterLevel");
}

TEST_F(RoundFlowTest, TheBotPlaysWholeRoundsAndTakesItsTimeAgainstTheClock) {
  SetLevel(R"({"spawner": {"fixedItems": [2, 4, 2]}, "goals": [{"targetScore": 100}]})");
  SetLevel(R"({"limit": {"type": "Time", "timer": 15}})", "timed");
  Launch();
  const Json rounds = Do("bot 2")["rounds"];
  ASSERT_EQ(rounds.size(), 2);
  for (const Json& round : rounds) EXPECT_TRUE(round["won"] == true && round["score"] >= 100) << round;

  const Json timed = Do("play timed; bot 1")["rounds"][0];
  EXPECT_EQ(timed["won"], false);
  // A timer of 15 over 4 to 10 moves gives 1.5 to 3.75 per move, so the bot neither rushes nor
  // stalls.
  EXPECT_THAT(timed["moves"].get<int>(), testing::AllOf(testing::Ge(4), testing::Le(10)));
  EXPECT_EQ(State()["screen"], "Main");
}

}  // namespace
}  // namespace hexfold
