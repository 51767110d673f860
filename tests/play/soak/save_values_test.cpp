/*
 * Plays one tour of the game to get a sound save, then swaps one odd value in under each key of
 * that save in turn and takes the tour again. Each run must end in one of two ways: a notice that
 * names the key, with the odd value still in the file, or a game that gets back to the main
 * screen.
 */
#include "engine/graphics/label.hpp"
#include "play/support/trial_test.hpp"
#include "playtest/round/round_access.hpp"
#include "playtest/visible_nodes.hpp"

namespace hexfold {
namespace {

// Much of the save is read only when it is needed, so each odd value is taken on a tour of everything that reads.
class OddSaveValueTest : public TrialTest, public testing::WithParamInterface<const char*> {
 protected:
  OddSaveValueTest() {
    SetLevel(R"({"goals": [{"targetScore": 1}]})");
    Overlay("settings/LevelsData.json", R"({"levelGeometry": "trial_layout", "segmentSets": [
        {"segment": "Ease", "levels": ["trial"]}, {"segment": "Medium", "levels": ["trial"]},
        {"segment": "Hard", "levels": ["trial"]}, {"segment": "SuperHard", "levels": ["trial"]}]})");
    Overlay("settings/OffersConfig.json", R"({"offers": [{"offerId": "odd", "trigger": "OnLevelComplete",
        "maxPurchases": 9, "cooldownSeconds": 1, "product": {"productId": "odd"}}]})");
  }

  static const Node* Notice() { return playtest::FindVisible("startupNotice"); }

  void Press(const char* button) {
    // Taps only what is on screen, so the tour goes on when an odd value keeps a window from
    // opening. The frame limit below ends the wait if the game stays busy.
    if (Notice() == nullptr && playtest::FindVisible(button) != nullptr) playtest::TapNode(Driver(), button);
    for (int frame = 0; frame < 600 && !Driver().BusyReason().empty(); ++frame) Driver().Step();
    Driver().Wait(0.2F);
  }

  void TakeTour() {
    Launch();
    Press("playButton");
    Press("tapCatcher");
    // Without a round the commands below would fail, and Do throws on a failed command.
    if (Notice() != nullptr || !playtest::IsRoundOnScreen()) return;
    Press("RemoveFiveRandom");
    MergeTwos();
    Do("settle");
    Press("closeButton");
    Press("buyButton");
    Driver().Background(1000);
  }
};

TEST_P(OddSaveValueTest, LeavesAGameThatPlaysOrSaysWhyNot) {
  TakeTour();
  Do("set LuckyTicket 1");
  Quit();
  const Json sound = ParseJson(_data.Read("data"));
  // These keys show that the tour got to its later steps. Without them the loop below would
  // quietly try fewer keys.
  for (const char* late : {"SkillScores", "offer_odd_bought", "booster_coin_buys_3"}) {
    ASSERT_TRUE(sound.contains(late)) << late << " is not in " << sound;
  }

  const Json odd = ParseJson(GetParam());
  for (const auto& [key, ignored] : sound.items()) {
    SCOPED_TRACE(key);
    Json save = sound;
    save[key] = odd;
    _data.Write("data", save.dump());
    TakeTour();

    if (const Node* notice = Notice()) {
      EXPECT_THAT(notice->FindChild("reason")->Find<Label>()->Text(), testing::HasSubstr(key));
      // Quitting comes before the read, so that the value is checked after anything the quit
      // itself writes.
      Quit();
      EXPECT_EQ(ParseJson(_data.Read("data"))[key], odd);
      EXPECT_EQ(_log.TakeErrors("Failed to convert JSON token"), 1);
    } else {
      EXPECT_NE(playtest::FindVisible("playButton"), nullptr) << State();
      Quit();
    }
  }
}

// The ends of a 32-bit integer, the top of a 64-bit one and a floating-point number. The last
// value keeps its inner quotes, so it parses as one JSON string.
INSTANTIATE_TEST_SUITE_P(Values, OddSaveValueTest,
                         testing::Values("[1]", "null", "2147483647", "-2147483648", "9223372036854775807", "-9.2e18",
                                         R"("2147483647,2147483647,x,,-2147483648,1,1,1,1,1,1,1,1,1,1,1,1")"));

}  // namespace
}  // namespace hexfold
