/*
 * Pins down the arithmetic of the rules with tables of inputs and exact results. Scores are
 * tallied per turn and saturate, stored scores are averaged into a difficulty segment, a share of
 * the tiles gives the number of first cells, and hints weigh a merge against the goals. The
 * functions are called directly, without a running round.
 */
#include <climits>

#include <gmock/gmock.h>

#include "mechanics/hints/move_finder.hpp"
#include "mechanics/round/mechanic_controller.hpp"
#include "mechanics/score/score_tally.hpp"
#include "mechanics/skill/skill_service.hpp"

namespace hexfold::mechanics {
namespace {

using enum CellType;

CellUpgradedEvent Upgrade(CellType type, int multiplier = 1, bool isChain = false) {
  return {.NewType = type, .IsChain = isChain, .Multiplier = multiplier};
}

TEST(ScoreTallyTest, ScoresATurn) {
  using enum MultiplierScopeMode;
  const struct {
    const char* Name;
    MultiplierScopeMode Scope;
    std::vector<CellUpgradedEvent> Upgrades;
    // Cascade: (8 + 16 + 4) * 2 = 56, whichever upgrade carries the chain flag. Own factor: 8 * 4
    // + 16 = 48. Whole chain: (8 + 16) * 4 = 96, the larger factor for both. 8192 * 2^22 is 2^35,
    // which must stop at INT_MAX and stay there when the cascade doubles it.
    int Score;
  } kCases[] = {
      {"plain", SingleMerge, {Upgrade(T8), Upgrade(T16)}, 24},
      {"one cascade step doubles all", SingleMerge, {Upgrade(T8), Upgrade(T16, 1, true), Upgrade(T4)}, 56},
      {"a factor for its own merge", SingleMerge, {Upgrade(T8, 4), Upgrade(T16)}, 48},
      {"the largest factor for the turn", WholeChain, {Upgrade(T8, 4), Upgrade(T16, 2)}, 96},
      {"a merge too large to count", SingleMerge, {Upgrade(T8192, 1 << 22), Upgrade(T8, 1, true)}, INT_MAX},
      {"a turn too large to count", WholeChain, {Upgrade(T8192, INT_MAX)}, INT_MAX},
  };
  for (const auto& turn : kCases) {
    ScoreTally tally(turn.Scope);
    for (const CellUpgradedEvent& upgrade : turn.Upgrades) tally.Add(upgrade);
    // Added upgrades are pending and do not show in the score until Commit.
    EXPECT_EQ(tally.Score(), 0) << turn.Name;
    EXPECT_TRUE(tally.Commit()) << turn.Name;
    EXPECT_EQ(tally.Score(), turn.Score) << turn.Name;

    // With nothing pending, Commit reports false. The T2 that follows is worth exactly 2, so
    // neither the factor nor the doubling of the last turn survives its commit.
    EXPECT_FALSE(tally.Commit()) << turn.Name;
    tally.Add(Upgrade(T2));
    tally.Commit();
    EXPECT_EQ(tally.Score(), SaturatingAdd(turn.Score, 2)) << turn.Name;
  }
}

TEST(SkillTest, TheAverageOfTheReadableScoresGivesTheSegment) {
  using enum SegmentDifficult;
  // An empty text gives the lowest segment. Counting the unreadable entries as zeros would pull
  // 3400 down to 1700, and the sum of the last pair does not fit an int.
  const std::pair<const char*, SegmentDifficult> kCases[] = {
      {"", Ease},     {"1200,0,3400", Medium},          {"1399,1400", Ease},
      {"2500", Hard}, {"3400,abc,, +3400 ", SuperHard}, {"2147483647,2147483647", SuperHard},
  };
  for (const auto& [stored, segment] : kCases) {
    EXPECT_EQ(SkillConfig{}.GetSegment(AverageScore(ParseScores(stored))), segment) << stored;
  }
}

TEST(RoundStartTest, TheFirstCellsAreAShareOfTheTilesRoundedToEven) {
  // Halves go to the even neighbour: 1.5 to 2, 2.5 to 2, 3.5 to 4 and 4.5 to 4. A share of 0.45
  // still gives one cell, and a board without tiles gives 5.
  const std::tuple<float, int, int> kCases[] = {{0.15F, 20, 3}, {0.15F, 10, 2}, {0.15F, 30, 4}, {0.15F, 3, 1},
                                                {0.25F, 10, 2}, {0.25F, 14, 4}, {0.15F, 0, 5}};
  for (const auto& [share, tiles, count] : kCases) EXPECT_EQ(InitialCellCount(share, tiles), count) << tiles;
}

TEST(HintRankingTest, OpenGoalsDecideWhatAMergeIsWorth) {
  auto number = std::make_shared<GoalBase>();
  number->Type = GoalType::Number;
  number->TargetCell = T64;
  auto score = std::make_shared<GoalBase>();
  score->TargetScore = 1000;
  const struct {
    std::vector<GoalProgress> Goals;
    CellType Result;
    std::int64_t Worth;
  } kCases[] = {
      {{{number}}, T64, 1'000'003}, {{{number}}, T32, 9'953},           {{{number}}, T128, 9'903},
      {{{number, 1}}, T64, 3},      {{{score}, {number}}, T32, 10'049}, {{{score, 1000}}, T32, 3},
  };
  for (const auto& merge : kCases) EXPECT_EQ(MoveFinder::ScoreMerge(merge.Goals, merge.Result, 3), merge.Worth);
}

}  // namespace
}  // namespace hexfold::mechanics
