/*
 * Tests the path, the duration and the early end of a coin's flight, and the pool that hands coins
 * out again. Flights are tasks that advance with the frames a test runs.
 */
#include "ui/hud/coins/coin_flight.hpp"

#include "ui/hud/coins/score_coin_pool.hpp"
#include "ui/hud/hud_test.hpp"

namespace hexfold::ui {
namespace {

using CoinFlightTest = HudTest;

// The point's side of the line from start to target decides the bow: {5, -3} lies below it, so the
// coin dips to between -1.75 and -0.87. A linear flight ignores the point.
TEST_F(CoinFlightTest, BowsTowardsThePointGivenAndLandsOnTheTarget) {
  const struct {
    CoinFlightType Type;
    Vec2 BowTowards;
    float LeastY, MostY;
  } kCases[] = {
      {CoinFlightType::Arc, {5, -3}, -1.75F, -0.87F},
      {CoinFlightType::Arc, {5, 3}, 0.87F, 1.75F},
      {CoinFlightType::Linear, {5, 3}, 0, 0},
  };
  const ScoreCoinConfig config;
  RunFrames(1);
  for (const auto& test : kCases) {
    Node& coin = Node::Create("coin");
    const Task<> flight = CoinFlight::Resolve(test.Type).Fly(&coin, {0, 0}, {10, 0}, config, test.BowTowards);
    // With the default config this is half the flight, so x is about 5.
    RunFrames(17);
    EXPECT_NEAR(coin.WorldPosition().x, 5, 0.01);
    EXPECT_GE(coin.WorldPosition().y, test.LeastY);
    EXPECT_LE(coin.WorldPosition().y, test.MostY);
    RunFrames(20);
    EXPECT_TRUE(flight.IsDone());
    EXPECT_EQ(coin.WorldPosition(), Vec2(10, 0));
  }
}

TEST_F(CoinFlightTest, ASpeedTimesTheFlightWithinLimits) {
  ScoreCoinConfig config;
  config.FlightSpeed = 2;
  // Distance over speed: 2 / 2 is 1 second, 10 / 2 = 5 is cut to 3, and 0.1 / 2 = 0.05 is raised
  // to 0.1.
  EXPECT_EQ(CoinFlight::Duration(config, 2), 1);
  EXPECT_EQ(CoinFlight::Duration(config, 10), 3);
  EXPECT_EQ(CoinFlight::Duration(config, 0.1F), 0.1F);
}

TEST_F(CoinFlightTest, ADestroyedCoinEndsItsFlightAndLeavesItsPool) {
  ScoreCoinPool pool(FromJson<TemplatePtr>("{}"), Node::Create("layer"));
  const Ref<Node> coin = &pool.Get();
  pool.Return(coin);
  EXPECT_FALSE(coin->IsActive());
  EXPECT_EQ(coin, &pool.Get());

  const Task<> flight = CoinFlight::Resolve(CoinFlightType::Arc).Fly(coin, {0, 0}, {9, 9}, ScoreCoinConfig{}, {0, 0});
  pool.Return(coin);
  coin->Destroy();
  RunFrames(2);
  EXPECT_EQ(flight.Status(), TaskStatus::Succeeded);
  // The destroyed coin was lying in the pool, which must pass over it and still give a live one.
  EXPECT_TRUE(pool.Get().IsActive());
}

}  // namespace
}  // namespace hexfold::ui
