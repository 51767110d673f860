/*
 * Builds streak spawners from JSON, draws numbers from them and compares the draws with the list,
 * range or weights given. Weighted picking is also called directly, so that the roll can be chosen
 * by hand.
 */
#include "mechanics/queue/spawner_streak.hpp"

#include <set>

#include <gmock/gmock.h>

#include "support/loop_test.hpp"

namespace hexfold::mechanics {
namespace {

using SpawnerStreakTest = LoopTest;

TEST_F(SpawnerStreakTest, AFixedListGoesOnWhereItStopped) {
  auto spawner = FromJson<SpawnerStreak>(R"({"type": "Fixed", "fixedItems": [2, 4, 8]})");
  EXPECT_THAT(spawner.GetItems(5), testing::ElementsAre(2, 4, 8, 2, 4));
  EXPECT_THAT(spawner.GetItems(0), testing::IsEmpty());
  EXPECT_THAT(spawner.GetItems(2), testing::ElementsAre(8, 2));
}

TEST_F(SpawnerStreakTest, ARangeIncludesBothEnds) {
  const auto drawn = FromJson<SpawnerStreak>(R"({"type": "Random", "minRandom": 2, "maxRandom": 8})").GetItems(60);
  // The set drops order and repeats. With even draws, sixty would miss one of the three values
  // about once in ten billion runs.
  EXPECT_EQ(std::set(drawn.begin(), drawn.end()), (std::set{2, 4, 8}));
}

TEST_F(SpawnerStreakTest, WeightsNeedNotSumToOne) {
  const CellWeight weights[] = {{CellType::T2, 0.6F}, {CellType::T4, 0.4F}};
  // A roll equal to the running sum still picks that entry, 0.61 moves on to the next, and a roll
  // beyond the total of 1.0 falls back to the first.
  EXPECT_EQ(PickByWeight(weights, 0.6F), CellType::T2);
  EXPECT_EQ(PickByWeight(weights, 0.61F), CellType::T4);
  EXPECT_EQ(PickByWeight(weights, 1.01F), CellType::T2);

  auto spawner = FromJson<SpawnerStreak>(R"({"type": "FixedRandom", "fixedRandomItems": [[2, 30], [4, 10]]})");
  // Weights 30 and 10 give a 4 a chance of 10/40, hence 250 of 1000. The margin of 50 is over
  // three standard deviations.
  EXPECT_NEAR(static_cast<double>(std::ranges::count(spawner.GetItems(1000), 4)), 250, 50);
}

TEST_F(SpawnerStreakTest, WarnsWhenThereIsNothingToDraw) {
  for (const char* json :
       {R"({"minRandom": 8, "maxRandom": 2})", R"({"type": "Fixed"})", R"({"type": "FixedRandom"})"}) {
    EXPECT_THAT(FromJson<SpawnerStreak>(json).GetItems(3), testing::IsEmpty()) << json;
    // One warning covers the whole request, not one for each of the three items asked for.
    EXPECT_EQ(_log.TakeWarnings("SpawnerStreak"), 1) << json;
  }
}

}  // namespace
}  // namespace hexfold::mechanics
