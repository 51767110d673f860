#include "engine/ui/canvas_group.hpp"
#include "mechanics/boosters/booster_executor.hpp"
#include "mechanics/round/mechanic_controller.hpp"
#include "play/support/trial_test.hpp"
#include "playtest/monkey/invariants.hpp"
#include "playtest/round/round_access.hpp"
#include "playtest/visible_nodes.hpp"

namespace hexfold {
namespace {

using testing::ElementsAre;

constexpr double kFramesPerSecond = 60;
constexpr const char* kTileForSale =
    R"({"modificators": [{"value": {"modificators": [{"cells": [[5, 2]], "costs": [50]}]}}]})";

class ContinueTest : public TrialTest {
 protected:
  void PlayTimed(std::string_view goals = R"([{"targetScore": 1000000}])") {
    PlayTrial(std::string(R"({"limit": {"type": "Time", "timer": 10}, "goals": )") + std::string(goals) + "}");
  }
  void WaitUntilSecondsLeft(float seconds) { Do(Format("wait {0}", State()["timer"].get<float>() - seconds)); }
  auto Turns() { return EventsAmong({"RoundLost", "RoundContinued", "GameOver", "LevelComplete", "Start"}); }
};

TEST_F(ContinueTest, ATicketGoesFirstAndTheCoinPriceRisesWithEveryContinue) {
  PlayTrial();
  Do("set LuckyTicket 1");
  for (const int coinsLeft : {500, 400, 250, 100}) {
    LoseByFullBoard();
    Do("tap applyButton; settle; tap 2 2; settle");
    EXPECT_EQ(State()["coins"], coinsLeft);
    EXPECT_LE(CellCount(), 20);
  }
  EXPECT_EQ(State()["tickets"], 0);

  LoseByFullBoard();
  Do("events; tap applyButton; settle");
  EXPECT_EQ(_log.TakeWarnings("Coins (150)"), 1);
  EXPECT_THAT(Turns(), ElementsAre("GameOver"));
  EXPECT_EQ(State()["coins"], 100);
}

TEST_F(ContinueTest, CancellingTheBonusKeepsItMakesRoomAndLeavesNothingToUndo) {
  PlayTrial();
  LoseByFullBoard();
  Do("tap applyButton; wait 10");
  EXPECT_EQ(CellCount(), 25);
  Do("tap RemoveAllOfType; settle; tap Undo; settle");

  EXPECT_THAT(Turns(), ElementsAre("RoundLost", "RoundContinued"));
  EXPECT_EQ(State()["boosters"]["RemoveAllOfType"], 1);
  EXPECT_LE(CellCount(), 17);
}

TEST_F(ContinueTest, ATimeOutBuysTimeAndLeavesTheBoardAlone) {
  PlayTimed();
  Do("wait 10; settle; tap applyButton; settle");
  EXPECT_THAT(Turns(), ElementsAre("RoundLost", "RoundContinued"));
  EXPECT_NEAR(State()["timer"].get<float>(), 29, 0.5);
  EXPECT_EQ(State()["boosters"]["RemoveAllOfType"], 1);
  EXPECT_EQ(CellCount(), 4);
}

TEST_F(ContinueTest, TimeRunningOutDuringTheFatalRefillIsOneLossWithBothRemedies) {
  PlayTimed();
  CrowdBoard();
  WaitUntilSecondsLeft(0.2F);
  MakeFatalMove();
  Do("settle; tap applyButton; settle");
  EXPECT_EQ(State()["timer"], 30);
  Do("tap 2 2; settle");

  EXPECT_THAT(Turns(), ElementsAre("RoundLost", "RoundContinued"));
  EXPECT_LT(State()["timer"], 29);
  EXPECT_LE(CellCount(), 20);
}

TEST_F(ContinueTest, TheClockWaitsWhileTheBonusIsAimedAndThenRunsOn) {
  PlayTimed();
  LoseByFullBoard();
  const float left = State()["timer"];
  Do("tap applyButton; wait 10");
  EXPECT_EQ(State()["timer"], left);
  Do("tap 2 2; settle");
  EXPECT_THAT(Turns(), ElementsAre("RoundLost", "RoundContinued"));
  EXPECT_LT(State()["timer"], left - 1);
}

TEST_F(ContinueTest, AFullBoardAtTheBuzzerBuysTimeToo) {
  PlayTimed();
  WaitUntilSecondsLeft(1.2F);
  LoseByFullBoard();
  ASSERT_LT(State()["timer"], 1);
  Do("tap applyButton; settle; tap 2 2; settle");
  EXPECT_THAT(Turns(), ElementsAre("RoundLost", "RoundContinued"));
  EXPECT_GT(State()["timer"], 28);
}

TEST_F(ContinueTest, AChoiceOpenWhenTheTimeRunsOutIsDroppedUnpaid) {
  PlayTimed();
  Do("set RemoveOne 1; cells 0,0=2 4,4=4; tap RemoveOne; wait 10; settle");
  EXPECT_THAT(EventsAmong({"RoundLost", "BoosterSelectionCancelled"}),
              ElementsAre("RoundLost", "BoosterSelectionCancelled"));

  Do("tap applyButton; settle; tap 0 0; tap 0 0; settle");
  EXPECT_EQ(CellCount(), 2);
  EXPECT_EQ(State()["boosters"]["RemoveOne"], 1);
}

// The cascade's drag, made at each of the last frames before the buzzer and at a few after it. A drag made in time
// plays out and wins; one made later does nothing, and the round is lost. Never both: the round ends once.
TEST_F(ContinueTest, ACascadeUnderWayAtTheBuzzerEndsTheRoundOnce) {
  constexpr int kFramesBefore = 30;
  constexpr int kFrames = kFramesBefore + 4;
  const Json before = {{"2,1", 2}, {"2,0", 2}, {"0,4", 2}, {"3,3", 8}, {"4,3", 8}};
  PlayTimed(R"([{"type": "Number", "targetCell": 32}])");
  int won = 0;
  for (int frames = 0; frames <= kFrames; ++frames) {
    const std::string what = Format("dragged {0} frames before the buzzer", kFramesBefore - frames);
    Do("play trial; cells 2,1=2 2,0=2 0,4=2 3,3=8 4,3=8; events");
    WaitUntilSecondsLeft(kFramesBefore / kFramesPerSecond);
    Do(Format("wait {0}", frames / kFramesPerSecond));
    const bool isLate = State()["timer"] == 0;
    {
      const playtest::Invariants invariants(Driver());
      EXPECT_NO_THROW(Do("drag 0 4 2 2; settle")) << what;
    }
    const bool isWon = State()["cells"] == Json({{"2,2", 32}});
    won += isWon ? 1 : 0;
    EXPECT_THAT(Turns(), ElementsAre(isWon ? "LevelComplete" : "RoundLost")) << what;
    EXPECT_EQ(State()["window"], isWon ? "Win" : "Continue") << what;
    if (!isWon) EXPECT_EQ(State()["cells"], before) << what;
    if (isLate) EXPECT_FALSE(isWon) << what;
  }
  // The sweep straddles the buzzer, and the cascade outlasts it.
  EXPECT_GT(won, 20);
  EXPECT_LT(won, kFrames + 1);
}

// A walk onto the last free tile, set off at each of the last frames before the buzzer, lands also after it. The full
// board is then one loss, to the clock.
TEST_F(ContinueTest, AWalkThatFillsTheBoardAfterTheBuzzerIsOneLossToTheClock) {
  constexpr int kFrames = 20;
  PlayTimed();
  std::vector<RoundLossReason> reasons;
  const Subscription losses = Bus().Subscribe<RoundLostEvent>(
      CustomEventType::RoundLost, [&reasons](const RoundLostEvent& loss) { reasons.push_back(loss.Reason); });
  int fullAtTheBuzzer = 0;
  int late = 0;
  for (int frames = 0; frames <= kFrames; ++frames) {
    const std::string what = Format("tapped {0} frames before the buzzer", kFrames - frames);
    Do("play trial");
    CrowdBoard();
    Do("queue 1; events");
    reasons.clear();
    WaitUntilSecondsLeft(kFrames / kFramesPerSecond);
    Do(Format("wait {0}; tap 0 1; tap 0 0", frames / kFramesPerSecond));
    const bool isMadeInTime = State()["timer"] > 0;
    late += isMadeInTime ? 0 : 1;
    Do("settle");

    const bool isFull = CellCount() == 25;
    EXPECT_THAT(Turns(), ElementsAre("RoundLost")) << what;
    EXPECT_EQ(State()["window"], "Continue") << what;
    if (isMadeInTime) EXPECT_TRUE(isFull) << what;
    fullAtTheBuzzer += isFull && reasons == std::vector{RoundLossReason::TimeOut} ? 1 : 0;
  }
  EXPECT_GT(fullAtTheBuzzer, 0);
  EXPECT_GT(late, 0);
}

// A walk made before the buzzer keeps the board busy past it, with the input open. Whatever is made then does nothing;
// the walk lands, and the round is lost once the board has come to rest. Once the player has paid, the same action
// acts.
TEST_F(ContinueTest, NothingMadeBetweenTheBuzzerAndAContinueActs) {
  const struct {
    const char* Name;
    const char* Action;
    const char* Effect;
  } kCases[] = {
      {"a drag", "drag 4 4 3 4", "MovePerformed"},
      {"a tap pair", "tap 4 4; tap 3 4", "MovePerformed"},
      {"a booster", "tap RemoveFiveRandom", "BoosterUsed"},
      {"a tile for sale", "tap 5 2", "ExtraSlotPurchased"},
  };
  Json level = Json::parse(kTileForSale);
  level["limit"] = Json::parse(R"({"type": "Time", "timer": 10})");
  PlayTrial(level.dump());
  for (const auto& [name, action, effect] : kCases) {
    SCOPED_TRACE(name);
    Do("play trial; set Coins 500; set RemoveFiveRandom 1");
    Do("cells 0,0=64 4,4=16 1,3=128 3,0=256 4,0=512 0,2=1024; events");
    WaitUntilSecondsLeft(0.1F);
    Do("tap 0 0; tap 4 2; wait 0.1");
    ASSERT_EQ(State()["timer"], 0);
    ASSERT_FALSE(playtest::RoundService<mechanics::IMechanicController>().IsBoardAtRest());
    Do(Format("{0}; settle", action));

    EXPECT_THAT(EventsAmong({"MovePerformed", "BoosterUsed", "ExtraSlotPurchased", "RoundLost"}),
                ElementsAre("MovePerformed", "RoundLost"));
    EXPECT_EQ(State()["window"], "Continue");
    EXPECT_EQ(State()["cells"]["4,2"], 64);
    EXPECT_EQ(State()["cells"]["4,4"], 16);
    EXPECT_EQ(State()["boosters"]["RemoveFiveRandom"], 1);
    EXPECT_EQ(State()["coins"], 500);
    EXPECT_EQ(State()["tiles"], 25);

    Do(Format("tap applyButton; settle; events; {0}; settle", action));
    EXPECT_THAT(EventsAmong({effect}), ElementsAre(effect));
  }
}

// A board that stands still without coming to rest holds up neither the decision after the buzzer nor a continue: each
// gives up waiting with an error, and goes on.
TEST_F(ContinueTest, AStuckBoardHoldsUpNeitherTheTimeOutNorTheContinue) {
  const auto stick = [] { playtest::RoundService<board::FieldComponent>().Settle().BeginSystemPass(); };

  PlayTimed();
  stick();
  WaitUntilSecondsLeft(0);
  Do("wait 4");
  EXPECT_THAT(Turns(), testing::IsEmpty());
  Do("wait 2");
  EXPECT_EQ(_log.TakeErrors("[MechanicController] The board has stood still for 300 frames"), 1);
  EXPECT_THAT(Turns(), ElementsAre("RoundLost"));
  EXPECT_EQ(State()["window"], "Continue");

  Do("play trial");
  LoseByFullBoard();
  stick();
  const float left = State()["timer"];
  Do("events; tap applyButton; wait 15");
  EXPECT_EQ(_log.TakeErrors("[ContinueService] The board has stood still for 300 frames"), 1);
  // The bonus waits for its turn on the same board, and gives up as well.
  EXPECT_EQ(_log.TakeErrors("the action waiting for it is given up"), 1);
  // The continue is over: the input is opened after it, and the clock runs again.
  EXPECT_THAT(EventsAmong({"RoundContinued", "UnlockInput"}),
              testing::ElementsAre(testing::_, "RoundContinued", "UnlockInput"));
  EXPECT_LT(State()["timer"], left);
}

// The board is full from the move on: nothing tapped during its refill, the dead-board check's pause or the loss that
// follows keeps the loss away, and nothing is paid for.
TEST_F(ContinueTest, NothingTappedAfterTheMoveThatFillsTheBoardAvertsTheLoss) {
  constexpr int kFrames = 72;
  PlayTrial(kTileForSale);
  for (const char* tap : {"tap Undo", "tap RemoveFiveRandom", "tap 5 2"}) {
    for (int frames = 0; frames <= kFrames; frames += 2) {
      const std::string what = Format("{0}, {1} frames after the move", tap, frames);
      Do("play trial; set Undo 1; set RemoveFiveRandom 1; set Coins 500");
      CrowdBoard();
      Do("events");
      MakeFatalMove();
      Do(Format("wait {0}; {1}; settle", frames / kFramesPerSecond, tap));
      EXPECT_THAT(EventsAmong({"RoundLost", "BoosterUsed", "ExtraSlotPurchased"}), ElementsAre("RoundLost")) << what;
      EXPECT_EQ(State()["window"], "Continue") << what;
      EXPECT_EQ(State()["boosters"]["Undo"], 1) << what;
      EXPECT_EQ(State()["boosters"]["RemoveFiveRandom"], 1) << what;
      EXPECT_EQ(State()["coins"], 500) << what;
      EXPECT_EQ(State()["tiles"], 25) << what;
    }
  }
}

// The window comes up where the player may still be tapping the board. Until it is fully shown, a tap on its continue
// button pays nothing and decides nothing; from then on the tap is the player's decision.
TEST_F(ContinueTest, TheWindowTakesATapOnlyOnceItIsFullyShown) {
  constexpr int kFramesAfterShown = 6;
  PlayTrial();
  int tappedWhileComingUp = 0;
  int tappedWhileShown = 0;
  for (int frames = 0; tappedWhileShown < kFramesAfterShown && frames < 120; ++frames) {
    const std::string what = Format("tapped {0} frames after the loss", frames);
    Do("play trial; set Coins 500");
    CrowdBoard();
    bool isLost = false;
    const Subscription loss = Bus().Subscribe<RoundLostEvent>(CustomEventType::RoundLost,
                                                              [&isLost](const RoundLostEvent&) { isLost = true; });
    MakeFatalMove();
    for (int frame = 0; frame < 600 && !isLost; ++frame) Driver().Step();
    ASSERT_TRUE(isLost) << what;
    for (int frame = 0; frame < frames; ++frame) Driver().Step();

    const Node* button = playtest::FindVisible("applyButton");
    const bool isShown = button != nullptr && InheritedAlpha(*button) == 1;
    tappedWhileComingUp += button != nullptr && !isShown ? 1 : 0;
    tappedWhileShown += isShown ? 1 : 0;
    Do("events");
    Driver().Run("tap applyButton");
    Do("settle");
    const std::vector<std::string> decisions = EventsAmong({"ContinueRequested", "RoundContinued", "GameOver"});
    if (isShown) {
      EXPECT_THAT(decisions, ElementsAre("ContinueRequested", "RoundContinued")) << what;
      EXPECT_EQ(State()["coins"], 450) << what;
    } else {
      EXPECT_THAT(decisions, testing::IsEmpty()) << what;
      EXPECT_EQ(State()["coins"], 500) << what;
      EXPECT_EQ(State()["window"], "Continue") << what;
    }
  }
  // The sweep reaches frames in which the window could be seen, but not yet fully.
  EXPECT_GT(tappedWhileComingUp, 0);
  EXPECT_EQ(tappedWhileShown, kFramesAfterShown);
}

// Tapped before the buzzer, a tile is bought, and the loss still comes; tapped after, it is not.
TEST_F(ContinueTest, ATileForSaleIsBoughtOnlyBeforeTheTimeRunsOut) {
  constexpr int kFrames = 14;
  Json level = Json::parse(kTileForSale);
  level["limit"] = Json::parse(R"({"type": "Time", "timer": 10})");
  PlayTrial(level.dump());
  int bought = 0;
  for (int frames = 0; frames <= kFrames; ++frames) {
    const std::string what = Format("tapped {0} frames after 0.12 s were left", frames);
    Do("play trial; set Coins 500; events");
    WaitUntilSecondsLeft(0.12F);
    Do(Format("wait {0}; tap 5 2; settle", frames / kFramesPerSecond));
    const std::vector<std::string> turns = EventsAmong({"ExtraSlotPurchased", "RoundLost"});
    const bool isBought = !turns.empty() && turns.front() == "ExtraSlotPurchased";
    bought += isBought ? 1 : 0;
    const std::vector<std::string> expected =
        isBought ? std::vector<std::string>{"ExtraSlotPurchased", "RoundLost"} : std::vector<std::string>{"RoundLost"};
    EXPECT_EQ(turns, expected) << what;
    EXPECT_EQ(State()["coins"], isBought ? 450 : 500) << what;
    EXPECT_EQ(State()["tiles"], isBought ? 26 : 25) << what;
  }
  // The sweep straddles the buzzer.
  EXPECT_GT(bought, 0);
  EXPECT_LT(bought, kFrames + 1);
}

// On four tiles, whatever empties the board leaves room only for the one refill that it asks for.
TEST_F(ContinueTest, MakingRoomRefillsATinyBoardOnceAndLeavesItsCellsAlone) {
  const struct {
    const char* Name;
    const char* Tiles;
    const char* Cells;
    const char* FatalMove;
    const char* Target;
  } kCases[] = {
      {"the random removals empty it", "[0, 0], [0, 1], [1, 0], [1, 1]", "0,0=16 0,1=32 1,0=64", "drag 0 0 1 1",
       "tap 1 0"},
      {"the bonus empties it", "[0, 0], [0, 1], [0, 2], [0, 3]", "0,0=16 0,2=16 0,1=B", "drag 0 2 0 3", "tap 0 0"},
  };
  for (const auto& [name, tiles, cells, fatalMove, target] : kCases) {
    SCOPED_TRACE(name);
    Overlay("shapes/trial_layout.json", Format(R"({{"cells": [{0}]}})", tiles));
    PlayTrial(R"({"spawnRules": {"thresholds": [{"maxFillPercent": 1, "spawnCount": 2}]}})");
    Do(Format("cells {0}; queue 16 16; {1}; settle", cells, fatalMove));
    ASSERT_EQ(State()["window"], "Continue");
    Do(Format("events; tap applyButton; settle; {0}; settle", target));

    const std::vector<std::string> events =
        EventsAmong({"SpawnNextCells", "CellSpawned", "CellDestroyed", "RoundLost"});
    const auto landing = std::ranges::find(events, "CellSpawned");
    EXPECT_EQ(std::ranges::count(events, "SpawnNextCells"), 1);
    EXPECT_EQ(std::count(landing, events.end(), "CellDestroyed"), 0);
    EXPECT_EQ(std::ranges::count(events, "RoundLost"), 0);
    EXPECT_EQ(CellCount(), 2);
    Quit();
  }
}

TEST_F(ContinueTest, AContinueWhoseRoundIsGoneDoesNothingToTheNext) {
  PlayTrial(R"({"spawnRules": {"initialFillPercent": 0.88}})");
  LoseByFullBoard();
  Do("tap applyButton; settle; events; play trial");
  EXPECT_THAT(EventsAmong({"CellDestroyed", "Start"}), ElementsAre("Start"));
}

TEST_F(ContinueTest, AReplayOrTheLimitOfAttemptsEndsTheRound) {
  Overlay("settings/ContinueConfig.json", R"({"maxAttempts": 1, "autoUseBonusBooster": false})");
  PlayTrial();
  LoseByFullBoard();
  Do("tap replayButton; settle; tap tapCatcher; settle");
  EXPECT_THAT(Turns(), ElementsAre("RoundLost", "GameOver", "Start"));

  LoseByFullBoard();
  Do("tap applyButton; settle");
  EXPECT_LE(CellCount(), 20);
  CrowdBoard();
  MakeFatalMove();
  Do("settle");
  EXPECT_THAT(Turns(), ElementsAre("RoundLost", "RoundContinued", "RoundLost", "GameOver"));
  EXPECT_EQ(State()["screen"], "Main");
}

}  // namespace
}  // namespace hexfold
