/*
 * Drives the settings, the shop and the offer by taps and compares what they show with what they
 * change: settings, opened links, coins and tickets. Purchases go through the stubbed store, whose
 * result and delay a test sets before it taps. Overlays that change a config or template come
 * before the launch.
 */
#include "engine/scene/world.hpp"
#include "foundation/settings/game_settings.hpp"
#include "meta/store/iap_service.hpp"
#include "play/windows/windows_test.hpp"
#include "playtest/visible_nodes.hpp"
#include "ui/windows/menus/settings_window.hpp"

namespace hexfold {
namespace {

using testing::IsSupersetOf;

class MainWindowsTest : public WindowsTest {
 protected:
  // The cast is to a reference, so it throws if the running service is not the stub, instead of
  // yielding a null.
  static meta::IAPServiceStub& Store() { return dynamic_cast<meta::IAPServiceStub&>(Service<meta::IIAPService>()); }

  void LaunchWithOffer() {
    Overlay("settings/OffersConfig.json", R"({"offers": [{
      "offerId": "test", "durationSeconds": 6125, "product": {"productId": "p", "title": "Bundle", "amount": 70},
      "bonusRewards": [{"amount": 100}, {"type": "Energy", "amount": 0}, {"type": "LuckyTicket", "amount": 1}]}]})");
    Launch();
  }
};

TEST_F(MainWindowsTest, EachSwitchChangesItsOwnSetting) {
  Launch();
  const auto& settings = Service<IGameSettings>();
  // Reads all three settings afresh at each call, so a switch that also changed a neighbour's
  // setting would show up.
  const auto switches = [&] { return std::vector{settings.MusicOn(), settings.SoundOn(), settings.VibrationOn()}; };
  Do("tap settingsButton; settle; tap musicToggle");
  EXPECT_EQ(switches(), std::vector({false, true, true}));
  Do("tap soundToggle");
  EXPECT_EQ(switches(), std::vector({false, false, true}));
  // Closing and reopening the window makes it show the stored settings. The knob stands right of
  // the centre for on and left of it for off.
  Do("tap vibrationToggle; tap musicToggle; tap closeButton; settle; tap settingsButton; settle");
  EXPECT_EQ(switches(), std::vector({true, false, false}));
  EXPECT_GT(playtest::FindVisible("musicToggle")->FindChild("knob")->Position().x, 0);
  EXPECT_LT(playtest::FindVisible("soundToggle")->FindChild("knob")->Position().x, 0);
}

TEST_F(MainWindowsTest, TheLanguagesCycleAndRelabelEverything) {
  Launch();
  Do("tap settingsButton; settle; tap languageButton; wait 0.1");
  EXPECT_THAT(Texts(), IsSupersetOf<std::string>({"Налаштування", "Грати", Format("Версія {0}", ProductVersion())}));
  Do("tap languageButton; wait 0.1");
  EXPECT_THAT(Texts(), IsSupersetOf<std::string>({"Settings", "Play", Format("Version {0}", ProductVersion())}));
}

TEST_F(MainWindowsTest, OnlyALinkThatIsSetIsOpened) {
  Overlay("templates/windows/Settings.json", R"({"SettingsWindow": {"supportEmail": "help@example.org"}})");
  Launch();
  // No link is set for the about button, so its tap must add nothing to the list, which is
  // compared as a whole.
  Do("tap settingsButton; settle; tap aboutButton; tap textUsButton");
  EXPECT_THAT(Platform().OpenedLinks,
              testing::ElementsAre(Format("mailto:help@example.org?subject=Hexfold%20{0}", ProductVersion())));
}

TEST_F(MainWindowsTest, TheSettingsMakeRoomForTheRoundActionsOnRequest) {
  LaunchIntoRound();
  const auto footerHeight = [this](bool showRoundActions) {
    const auto data = std::make_shared<ui::SettingsWindowData>(showRoundActions);
    Service<meta::IWindowManager>()
        .ShowAsync({meta::WindowType::Settings, meta::WindowQueueMode::Replace, data})
        .Forget();
    Do("settle");
    EXPECT_EQ(playtest::FindVisible("homeButton") != nullptr, showRoundActions);
    return playtest::FindVisible("footer")->Position().y;
  };
  // Measured in a statement of its own, because the operands of a subtraction may be evaluated in
  // either order. The call with the round actions has to come last: it leaves the window up whose
  // homeButton is tapped next.
  const float closedUp = footerHeight(false);
  EXPECT_FLOAT_EQ(closedUp - footerHeight(true), 134);
  Do("tap homeButton; settle; tap yesButton; settle");
  EXPECT_EQ(Front(), "Main");
}

TEST_F(MainWindowsTest, TheShopSellsOnePackAtATimeAndRecoversFromAFailure) {
  Overlay("settings/BankConfig.json", R"({"products": [
    {"productId": "p", "title": "Heap", "amount": 1200, "fallbackPrice": "$2", "badge": "Popular"}]})");
  Launch();
  Do("set Coins 50; tap shopButton; settle");
  EXPECT_THAT(Texts(), IsSupersetOf({"Heap", "+1200", "$2", "POPULAR", "Simulated store: nothing is charged"}));

  Store().NextResult = meta::StubPurchaseResult::Fail;
  Do("tap buyButton; settle");
  EXPECT_EQ(_log.TakeWarnings("[BankWindow] Purchase failed: "), 1);

  Store().NextResult = meta::StubPurchaseResult::Success;
  // The delay keeps the first purchase pending while the second tap arrives. 50 + 1200 = 1250
  // shows one credit, where two would give 2450.
  Store().SimulatedDelay = 0.5F;
  Do("tap buyButton; tap buyButton; settle");
  EXPECT_EQ(State()["coins"], 1250);
  EXPECT_EQ(playtest::FindVisible("balanceText")->Find<Label>()->Text(), "1,250");
  EXPECT_EQ(Front(), "Bank");
}

TEST_F(MainWindowsTest, AnOfferCreditsWhatItShowsOnceEvenAfterItsCountdown) {
  LaunchWithOffer();
  const auto countdown = [] {
    return World::Current().Find<ui::BaseWindow>()->GetNode().FindChild("timerText")->Find<Label>()->Text();
  };
  EXPECT_THAT(Texts(), IsSupersetOf({"Bundle", "+70 Coins", "+100 Coins + +1 × Lucky Ticket", "BEST DEAL",
                                     "Simulated store: nothing is charged"}));
  // 6125 s are 102 minutes and 5 seconds. Leaving out the last digit allows for the few seconds
  // that may have passed since the launch.
  EXPECT_THAT(countdown(), testing::StartsWith("102:0"));
  // 7000 s in the background outlast the offer's 6125, which empties the countdown but leaves the
  // window up. The purchase must still credit 70 + 100 = 170 coins, and once only for the two
  // taps.
  Do("background 7000; wait 0.1");
  EXPECT_EQ(countdown(), "");

  const Json before = State();
  const Json after = Do("tap buyButton; tap buyButton; settle; state");
  EXPECT_EQ(after["coins"], before["coins"].get<int>() + 170);
  EXPECT_EQ(after["tickets"], before["tickets"].get<int>() + 1);
  EXPECT_EQ(Front(), "Main");
}

TEST_F(MainWindowsTest, AnOfferComesBackWhenDisplacedButNotWhenDismissed) {
  LaunchWithOffer();
  // Replace pushes the offer aside without the player having closed it, so it returns after the
  // shop. Closing it by its own button is final.
  Service<meta::IWindowManager>().ShowAsync({meta::WindowType::Bank, meta::WindowQueueMode::Replace}).Forget();
  Do("settle; tap closeButton; settle");
  EXPECT_EQ(Front(), "Offer");
  Do("tap closeButton; settle");
  EXPECT_EQ(Front(), "Main");
}

}  // namespace
}  // namespace hexfold
