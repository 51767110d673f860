/*
 * Checks the player's coins, energy and rewards at their limits. Energy is first tested as a pure
 * calculation on an amount and a timestamp, then through the service, which saves both and
 * announces changes. Balances saturate at the largest int and do not wrap. The fixture supplies
 * the currency and energy services and a clock that tests move forward, so waiting times come out
 * exact.
 */
#include "meta/support/economy_test.hpp"

#include <climits>

#include "meta/economy/reward_service.hpp"

namespace hexfold::meta {
namespace {

using testing::ElementsAre;

TEST_F(EconomyTest, ABalanceStaysBetweenZeroAndTheLargestNumber) {
  std::vector<std::string> notices;
  const auto listening =
      _events.Subscribe<ChangeCurrencyEvent>(CustomEventType::ChangeCurrency, [&](const ChangeCurrencyEvent& change) {
        notices.push_back(Format("{0} to {1}", change.Amount, change.Total));
        // The balance is already updated when listeners are told.
        EXPECT_EQ(Coins(), change.Total);
      });

  _currency.Add(CurrencyType::Coins, 300);
  _currency.Add(CurrencyType::Coins, 0);
  EXPECT_TRUE(_currency.TrySpend(CurrencyType::Coins, 0));
  EXPECT_FALSE(_currency.TrySpend(CurrencyType::Coins, 301));
  EXPECT_TRUE(_currency.TrySpend(CurrencyType::Coins, 100));
  _currency.Add(CurrencyType::Coins, -1000);
  _currency.Add(CurrencyType::Coins, INT_MAX);
  _currency.Add(CurrencyType::Coins, 5);

  // Adding or spending nothing, and a spend that fails, stay silent. A notice carries the amount
  // asked for, not the change made: -1000 takes 200 to 0, and 5 on a full balance changes nothing.
  EXPECT_THAT(notices,
              ElementsAre("300 to 300", "-100 to 200", "-1000 to 0", "2147483647 to 2147483647", "5 to 2147483647"));
  EXPECT_EQ(_save.GetValue<int>("currency_0"), INT_MAX);
}

TEST(EnergyPoolTest, RegeneratesByWholeIntervals) {
  constexpr std::int64_t kNow = 1'000'000;
  struct Case {
    const char* Name;
    int Interval;
    EnergyPool Before;
    EnergyPool After;
    int UntilNext;
    int UntilFull;
  };
  // The cases assume a maximum of 5. In the first, 650 seconds hold two intervals of 300: the
  // amount goes from 2 to 4, the timestamp moves by 600 and 250 seconds remain. A timestamp in the
  // future is kept up to a whole refill, 5 * 300 = 1500 seconds ahead; from 1501 on it is reset to
  // now. With an interval of zero or less nothing regenerates and both waits are 0.
  const Case cases[] = {
      {"a begun interval carries over", 300, {2, kNow - 650}, {4, kNow - 50}, 250, 250},
      {"one second short", 300, {0, kNow - 299}, {0, kNow - 299}, 1, 1201},
      {"capped, but the timestamp moves all the way", 300, {1, kNow - 3010}, {5, kNow - 10}, 0, 0},
      {"above the maximum", 300, {100, kNow - 900}, {100, kNow - 900}, 0, 0},
      {"the clock was set back", 300, {4, kNow + 700}, {4, kNow + 700}, 400, 400},
      {"set back by as much as a whole refill", 300, {4, kNow + 1500}, {4, kNow + 1500}, 300, 300},
      {"further ahead than a whole refill", 300, {4, kNow + 1501}, {4, kNow}, 300, 300},
      {"from the year 2100", 300, {2, 4'102'444'800}, {2, kNow}, 300, 900},
      {"no interval", 0, {2, kNow - 650}, {2, kNow - 650}, 0, 0},
      {"a negative interval", -5, {2, kNow + 650}, {2, kNow + 650}, 0, 0},
      {"more intervals than an int holds", 1, {2, -5'000'000'000}, {5, kNow}, 0, 0},
      {"a wait longer than an int holds", INT_MAX, {0, kNow}, {0, kNow}, INT_MAX, INT_MAX},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    EnergyConfig config;
    config.RegenIntervalSeconds = test.Interval;
    const EnergyPool pool = Regenerated(test.Before, config, kNow);
    EXPECT_EQ(pool, test.After);
    // The waits are asked of the pool after regeneration, not of the one before.
    EXPECT_EQ(SecondsUntilNextRegen(pool, config, kNow), test.UntilNext);
    EXPECT_EQ(SecondsUntilAmount(pool, config, kNow, config.MaxEnergy), test.UntilFull);
  }
}

TEST_F(EconomyTest, TheIntervalBeginsWhenThePoolLeavesFull) {
  _energy.Initialize();
  // A new player starts with 100, far above the maximum that regeneration fills up to.
  EXPECT_EQ(_energy.Current(), 100);
  EXPECT_FALSE(_energy.TrySpend(101));

  PassSeconds(1000);
  EXPECT_TRUE(_energy.TrySpend(96));
  // The 1000 seconds spent above the maximum do not count. The interval starts with the spend that
  // takes 100 down to 4.
  EXPECT_EQ(_energy.SecondsUntilNextRegen(), 300);
  PassSeconds(100);
  EXPECT_TRUE(_energy.TrySpend(1));
  // A further spend does not restart the interval: 200 seconds remain of it, plus 300 for the
  // second missing unit.
  EXPECT_EQ(_energy.SecondsUntilFull(), 500);
  EXPECT_EQ(_save.GetValue<int>("energy_current"), 3);
  EXPECT_EQ(_save.GetValue<std::int64_t>("energy_timestamp"), Now() - 100);

  _energy.Add(-1);
  // Added to what is already there, INT_MAX would overflow; the amount stops at INT_MAX.
  _energy.Add(INT_MAX);
  EXPECT_EQ(_energy.Current(), INT_MAX);
}

TEST_F(EconomyTest, TicksWaitForTheSavedPoolAndThenRefillIt) {
  // One unit, saved 590 seconds ago, which is ten seconds short of two intervals.
  SaveEnergy(1, 590);
  std::vector<int> counts;
  const Object listener;
  _energy.OnEnergyChanged.Add(&listener, [&](int count) { counts.push_back(count); });
  EnergyTickEntryPoint ticks(_energy);
  ticks.Start();

  // Ticks that come before the saved pool is loaded must not change or announce anything.
  RunSeconds(3);
  EXPECT_THAT(counts, ElementsAre());
  _energy.Initialize();
  // At 593 seconds one interval is complete, so loading raises 1 to 2. Nine more seconds pass the
  // 600 and a tick adds the next.
  EXPECT_THAT(counts, ElementsAre(2));
  RunSeconds(9);
  EXPECT_THAT(counts, ElementsAre(2, 3));
}

TEST_F(EconomyTest, ARefillNeedsRoomAndCoins) {
  SaveEnergy(0, 10);
  _energy.Initialize();
  _currency.Add(CurrencyType::Coins, 99);
  EXPECT_FALSE(_energy.TryBuyRefill());

  // Makes 250 coins, of which the refill takes 100. The second attempt could be paid for but fails
  // because the pool is full, and it costs nothing.
  _currency.Add(CurrencyType::Coins, 151);
  EXPECT_TRUE(_energy.TryBuyRefill());
  EXPECT_FALSE(_energy.TryBuyRefill());
  EXPECT_EQ(_energy.Current(), 5);
  EXPECT_EQ(Coins(), 150);
}

class MockBoosters : public IBoosterInventory {
 public:
  MOCK_METHOD(void, Initialize, (), (override));
  MOCK_METHOD(int, GetCount, (BoosterType), (const, override));
  MOCK_METHOD(int, GetCoinCost, (BoosterType), (const, override));
  MOCK_METHOD(void, Add, (BoosterType, int), (override));
  MOCK_METHOD(void, Set, (BoosterType, int), (override));
  MOCK_METHOD(bool, TrySpend, (BoosterType), (override));
};

TEST_F(EconomyTest, RewardsOnlyEverGive) {
  _energy.Initialize();
  // Strict, so a call without an expectation fails the test: the Undo reward with a count of 0
  // must not reach the inventory.
  testing::StrictMock<MockBoosters> boosters;
  EXPECT_CALL(boosters, Add(BoosterType::RemoveOne, 2));
  const RewardEntry rewards[] = {RewardEntry::Coins(50),
                                 {RewardKind::RemoveAds, 1},
                                 RewardEntry::LuckyTicket(1),
                                 RewardEntry::Energy(3),
                                 RewardEntry::BoosterOf(BoosterType::RemoveOne, 2),
                                 RewardEntry::Coins(-20),
                                 RewardEntry::LuckyTicket(-1),
                                 RewardEntry::Energy(-5),
                                 RewardEntry::BoosterOf(BoosterType::Undo, 0)};

  RewardService(_currency, _energy, boosters).Grant(rewards);

  // The negative entries take nothing away: coins stay at 50, tickets at 1, and energy is the
  // starting 100 plus 3. Removing ads is not granted here and leaves a warning.
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(_currency.Get(CurrencyType::LuckyTicket), 1);
  EXPECT_EQ(_energy.Current(), 103);
  EXPECT_EQ(_log.TakeWarnings("RemoveAds"), 1);
}

}  // namespace
}  // namespace hexfold::meta
