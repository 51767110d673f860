/*
 * Plays through the economy as a whole: energy that comes back with time, the currencies, and
 * offers that open as windows and pay into the wallet. The tests alter the state through the
 * services or by taps, let time pass by waiting, going to the background or relaunching, then
 * compare balances and the open window. The helpers look their service up on each call, so no
 * reference is held across a relaunch. Settings and platform options have to be in place before
 * the launch.
 */
#include <map>

#include "foundation/scopes/injection.hpp"
#include "foundation/states/state_machine.hpp"
#include "meta/store/offer_service.hpp"
#include "play/support/play_test.hpp"

namespace hexfold::meta {
namespace {

class EconomyPlayTest : public PlayTest {
 protected:
  static IEnergyService& Energy() { return ApplicationScope::Current().Get<IEnergyService>(); }
  static int Balance(CurrencyType type) { return ApplicationScope::Current().Get<ICurrencyService>().Get(type); }

  // Buys the offer that is up, and checks the wallet against the offer's settings.
  void ExpectOfferAndBuyIt(OfferTrigger trigger) {
    const Offer offer = ApplicationScope::Current().Get<IOfferService>().CurrentOffer();
    // A failed ASSERT leaves this helper but not the test that called it, which goes on with its
    // next line.
    ASSERT_EQ(State()["window"], "Offer");
    ASSERT_EQ(offer->Trigger, trigger);
    EXPECT_THAT(Texts(), testing::Contains(offer->Product->FallbackPrice));

    // The wallet has to be read before the tap. Adding up lets a product and a bonus share a
    // currency: 100 coins with a bonus of 20 coins raise the expected balance by 120.
    auto expected = Wallet();
    expected[offer->Product->CurrencyType] += offer->Product->Amount;
    for (const CurrencyReward& bonus : offer->BonusRewards) expected[bonus.Type] += bonus.Amount;
    Do("tap buyButton; settle");
    EXPECT_EQ(Wallet(), expected);
    EXPECT_EQ(State()["window"], nullptr);
  }

  // Energy comes from a service of its own, unlike the other two. Comparing the whole map also
  // catches a purchase that changes a currency the offer does not list.
  static std::map<CurrencyType, int> Wallet() {
    return {{CurrencyType::Coins, Balance(CurrencyType::Coins)},
            {CurrencyType::LuckyTicket, Balance(CurrencyType::LuckyTicket)},
            {CurrencyType::Energy, Energy().Current()}};
  }
};

TEST_F(EconomyPlayTest, TheStarterKitComesOnceAndEnergyGrowsWhileTheGameIsClosed) {
  Launch();
  // Leaves exactly 1 energy, so the 3 after the relaunch and the 5 after the background show how
  // much has grown back.
  Energy().TrySpend(Energy().Current() - 1);
  Relaunch(650);
  EXPECT_EQ(Balance(CurrencyType::Coins), 500);
  EXPECT_EQ(Energy().Current(), 3);
  EXPECT_THAT(State()["reminders"], testing::Contains("notif_EnergyFull"));

  Do("background 900");
  EXPECT_EQ(Energy().Current(), 5);
  EXPECT_THAT(State()["reminders"], testing::Not(testing::Contains("notif_EnergyFull")));
}

TEST_F(EconomyPlayTest, OneAnswerFromTheYear2100HoldsBackNoEnergyOnceTheClockIsRight) {
  _options.Prepare = [](HeadlessPlatform& platform) {
    // The first request is answered with the year 2100, later ones with the platform's own clock.
    // The handler is set in Prepare so that it is there for the first request of the launch.
    platform.Http().Server = [&platform](const HttpRequest&) {
      const bool isFirst = platform.Http().RequestCount == 1;
      const std::int64_t unixMs = isFirst ? 4'102'444'800'000 : platform.Clock().UtcMilliseconds();
      return HttpResponse{200, Format(R"({{"resolved": true, "unixMs": {0}}})", unixMs)};
    };
  };
  Launch();
  Energy().TrySpend(Energy().Current() - 1);
  Do("wait 421");
  EXPECT_EQ(Energy().Current(), 2);
  // The saved timestamp is in seconds and the clock in milliseconds, hence the division. A
  // timestamp still in 2100 would lie far ahead of the clock and fail here.
  EXPECT_LE(ParseJson(_data.Read("data"))["energy_timestamp"], Platform().Clock().UtcMilliseconds() / 1000);
}

TEST_F(EconomyPlayTest, EachShippedOfferIsSeenOnTheMainScreenAndCreditsWhatItLists) {
  Overlay("settings/OffersConfig.json", "{}");
  Launch();
  ExpectOfferAndBuyIt(OfferTrigger::FirstLaunch);

  Energy().TrySpend(Energy().Current());
  Do("settle");
  ExpectOfferAndBuyIt(OfferTrigger::NoEnergy);

  for (const auto trigger : {OfferTrigger::OnGameOver, OfferTrigger::OnLevelComplete}) {
    // These two triggers are fired directly instead of playing a round to its end. The cast to a
    // reference throws if the registered service is of another class.
    EXPECT_TRUE(dynamic_cast<OfferService&>(ApplicationScope::Current().Get<IOfferService>()).TryActivate(trigger));
    Do("settle");
    ExpectOfferAndBuyIt(trigger);
  }

  // With the offers bought, a new launch must not put one of them up again.
  Relaunch();
  EXPECT_EQ(State()["window"], nullptr);
}

TEST_F(EconomyPlayTest, TheOfferForTheLastEnergyWaitsUntilTheRoundIsLeft) {
  // With a single energy to start with, entering one round uses it up, which is what the NoEnergy
  // offer answers to.
  Overlay("settings/EnergyConfig.json", R"({"starterEnergy": 1})");
  Overlay("settings/OffersConfig.json", R"({"offers": [{"offerId": "empty", "trigger": "NoEnergy",
                                                        "product": {"productId": "coins", "amount": 5}}]})");
  Launch();
  Do("tap playButton; settle");
  EXPECT_EQ(State()["window"], "EnterLevel");
  Do("tap tapCatcher; settle");
  EXPECT_EQ(State()["window"], nullptr);

  // The result of the state change is dropped, as the settle that follows does the waiting.
  ApplicationScope::Current().Get<IStateMachine>().ChangeState<MainState>().Forget();
  Do("settle");
  ExpectOfferAndBuyIt(OfferTrigger::NoEnergy);
}

}  // namespace
}  // namespace hexfold::meta
