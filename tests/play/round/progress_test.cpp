/*
 * Plays rounds through the app's own buttons and checks which level comes next, what the skill
 * history keeps and what a win pays. Winning and losing need a started round and settle before
 * they return, so a test can chain them. Progress and scores carry over from round to round and
 * across a relaunch.
 */
#include "mechanics/levels/level_manager.hpp"
#include "play/support/trial_test.hpp"
#include "playtest/round/round_access.hpp"

namespace hexfold {
namespace {

using playtest::AppService;

// Any merge wins any level.
class ProgressTest : public TrialTest {
 protected:
  ProgressTest() {
    for (const char* name : {"easy_a", "easy_b", "hard"}) {
      SetLevel(R"({"goals": [{"type": "Number", "targetCell": 8}]})", name);
    }
    Overlay("settings/LevelsData.json", R"({"levelGeometry": "trial_layout", "segmentSets": [
        {"segment": "Ease", "levels": ["easy_a", "easy_b"]}, {"segment": "Hard", "levels": ["hard"]}]})");
    // Medium and hard share the threshold 100, which leaves no range for a medium segment; the
    // level list has none.
    Overlay("settings/SkillConfig.json",
            R"({"mediumThreshold": 100, "hardThreshold": 100, "superHardThreshold": 9000})");
    Launch();
  }

  std::string StartRound() { return Do("tap playButton; settle; tap tapCatcher; settle; state")["level"]; }
  void Win() {
    MergeTwos();
    Do("settle; tap closeButton; settle");
  }
  void Lose() {
    LoseByFullBoard();
    Do("tap exitButton; settle");
  }
  static mechanics::ISkillService& Skill() { return AppService<mechanics::ISkillService>(); }
};

TEST_F(ProgressTest, ALevelStaysUntilItIsWonAlsoAcrossLaunches) {
  EXPECT_EQ(StartRound(), "easy_a");
  Lose();
  EXPECT_EQ(StartRound(), "easy_a");
  Win();
  EXPECT_EQ(StartRound(), "easy_b");
  Relaunch();
  EXPECT_EQ(StartRound(), "easy_b");
  Win();
  Relaunch();
  EXPECT_EQ(StartRound(), "easy_a");

  // The winning merge's points arrive after the win, and still count. A round that is merely left records nothing.
  EXPECT_THAT(Skill().RecentScores(), testing::ElementsAre(0, 8, 8));
}

TEST_F(ProgressTest, TheLastFiveScoresChooseTheSegmentAndTheLevelsSegmentThePrize) {
  StartRound();
  for (const int score : {1, 200, 200, 200, 200}) Skill().SaveRoundScore(score);
  // This 8 is the sixth score, so the oldest, the 1, drops out. The level being won is still an
  // Ease one.
  Win();
  EXPECT_EQ(State()["coins"], 530);
  EXPECT_EQ(AppService<SaveManager>().GetValue<std::string>("SkillScores"), "200,200,200,200,8");

  EXPECT_EQ(StartRound(), "hard");
  // With the history emptied, the Hard prize, 610 - 530 = 80, can only come from the level's own
  // segment.
  Skill().ResetHistory();
  Win();
  EXPECT_EQ(State()["coins"], 610);
}

TEST_F(ProgressTest, TestersCanForceASegmentOnceAndStartOver) {
  StartRound();
  Win();
  AppService<mechanics::CheatLevelService>().PendingSegmentChange = SegmentDifficult::Hard;
  EXPECT_EQ(StartRound(), "hard");
  // The loss leaves hard in place: a forced level, too, stays until it is won.
  Lose();
  EXPECT_EQ(StartRound(), "hard");
  Lose();

  AppService<mechanics::ILevelManager>().ResetProgress();
  EXPECT_EQ(StartRound(), "easy_a");
}

}  // namespace
}  // namespace hexfold
