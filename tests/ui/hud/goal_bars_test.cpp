/*
 * Tests the bars that show the goals of a round: plain ones, which follow the announced progress,
 * and the crown, which follows the score. A pop starts a burst whose clip event sends off a coin,
 * and the crown's number rises only when that coin lands. The committed score arrives separately,
 * so the tests space pops, commits and frames to see which of them moved the number.
 */
#include "ui/hud/goals/goals_hud_manager.hpp"
#include "ui/hud/hud_test.hpp"

namespace hexfold::ui {
namespace {

class GoalBarsTest : public HudTest {
 protected:
  GoalBarsTest()
      : HudTest({
            {"frame.json",
             R"({"children": {"currentText": {"Label": {}}, "slider": {"Slider": {}}, "completeOverlay": {}}})"},
            {"bar.json", R"({"extends": "frame", "GoalBarView": {"pointerText": "/"}})"},
            {"crown.json", R"({"extends": "frame",
               "Animator": {"controller": {"clips": {"Complete": {"length": 1}}}},
               "CrownBarView": {"pointerText": "/", "completedAnimator": ".",
                                "config": {"mergeBurstTemplate": "burst", "flyingCoinTemplate": {}}}})"},
            {"burst.json", R"({"MergeBurstView": {"animator": "."}, "Animator": {"controller": {"clips":
               {"Spawn": {"length": 0.3, "events": [[0.1, "SpawnCoin"], [0.2, "SpawnCoin"]]}}}}})"},
        }) {}

  void StartRound(std::initializer_list<std::string_view> goals) {
    // The list is rebuilt before the start event, and announced after it, so the new round's bars
    // never see old progress.
    _progresses.clear();
    for (const std::string_view goal : goals) _progresses.push_back({FromJson<std::shared_ptr<GoalBase>>(goal)});
    _events.DispatchEvent(CustomEventType::Start);
    Announce();
    RunFrames(1);
  }
  void Announce() { _events.DispatchEvent(CustomEventType::GoalUpdated, GoalUpdatedEvent{_progresses}); }
  // Sends the score before the goals, with no pop, so no coin is due from this alone.
  void Commit(int score) {
    _events.DispatchEvent(CustomEventType::ScoreUpdated, ScoreUpdatedEvent{score});
    Announce();
  }
  void Pop(int amount) { _events.DispatchEvent(CustomEventType::ScorePop, ScorePopEvent{{0, 0}, amount}); }

  // The row is its own container, so its children are the bars, in goal order.
  Node& Bar(std::size_t index = 0) const { return *_row.Children().at(index); }
  std::string Shown(std::size_t index = 0) const { return TextOf(Bar(index), "currentText"); }

  Node& _row = SpawnInjected(R"({"GoalBarFactory": {"barTemplate": "bar", "crownBarTemplate": "crown"},
                                 "GoalsHUDManager": {"container": ".", "factory": "."}})");
  std::vector<GoalProgress> _progresses;
};

TEST_F(GoalBarsTest, EachRoundGetsItsOwnBarsInGoalOrder) {
  StartRound({R"({"type": "Number", "requiredCount": 8})", R"({"targetScore": 1000})"});
  _progresses[0].Set(7);
  Commit(1200);
  EXPECT_EQ(Shown(0), "7/8");
  // 7 / 8 is exact in binary, so it can be compared without a tolerance.
  EXPECT_EQ(Bar(0).FindInChildren<Slider>()->Value(), 0.875F);
  EXPECT_FALSE(IsShown(Bar(0), "completeOverlay"));
  // The text may pass the target: it is not cut to 1000.
  EXPECT_EQ(Shown(1), "1200/1000");
  EXPECT_TRUE(IsShown(Bar(1), "completeOverlay"));

  StartRound({R"({"targetScore": 500})"});
  EXPECT_EQ(_row.Children().size(), 1U);
  EXPECT_EQ(Shown(), "0/500");
}

TEST_F(GoalBarsTest, ATargetOfZeroIsAFullBar) {
  StartRound({R"({"type": "Number", "requiredCount": 0})"});
  // 0 / 0 has no value, so the bar must treat this goal as met.
  EXPECT_EQ(Bar().FindInChildren<Slider>()->Value(), 1);
}

TEST_F(GoalBarsTest, TheCrownCountsCoinsAsTheyLandAndCelebratesOnce) {
  StartRound({R"({"targetScore": 100})"});
  const Animator& animator = *Bar().Find<Animator>();
  Pop(40);
  RunSeconds(0.3F);
  Pop(60);
  Commit(100);
  // The whole score is committed, yet the first coin is still in the air, so the number must wait.
  EXPECT_EQ(Shown(), "0/100");
  // Now 0.85 seconds after the first pop and 0.55 after the second. Coins leave 0.1 seconds after
  // their pop, so the first has landed and the second has not.
  RunSeconds(0.55F);
  EXPECT_EQ(Shown(), "40/100");
  EXPECT_FALSE(animator.IsPlaying("Complete"));
  // The second coin is in, 0.85 seconds after its pop. Only now is the target reached on the bar,
  // and the celebration starts.
  RunSeconds(0.3F);
  EXPECT_EQ(Shown(), "100/100");
  EXPECT_TRUE(animator.IsPlaying("Complete"));

  // Each clip raised its event twice, and no further coin may come of that.
  RunSeconds(2);
  EXPECT_EQ(Shown(), "100/100");
  EXPECT_EQ(Bar().Scale(), Vec2(1));
  // A lower score shows at once, as no coin can bring a number down.
  Commit(30);
  EXPECT_EQ(Shown(), "30/100");
}

TEST_F(GoalBarsTest, TheCrownCatchesUpWhenACoinIsLost) {
  StartRound({R"({"targetScore": 100})"});
  // Stopped clips never reach their "SpawnCoin" event, so the pop yields no coin and nothing will
  // land.
  for (Animator* animator : Bar().FindAllInChildren<Animator>()) animator->SetSpeed(0);
  Pop(50);
  Commit(50);
  // The crown gives up waiting between 4.4 and 4.6 seconds, and then takes the committed score.
  RunSeconds(4.4F);
  EXPECT_EQ(Shown(), "0/100");
  RunSeconds(0.2F);
  EXPECT_EQ(Shown(), "50/100");
}

}  // namespace
}  // namespace hexfold::ui
