// A short scripts/soak, with fixed seeds.

#include <set>

#include "engine/content/content_library.hpp"
#include "meta/windows/window_request.hpp"
#include "play/support/trial_test.hpp"

namespace hexfold {
namespace {

// The in-round popup waits for a feature that uses it: nothing in the game asks for it.
void ExpectNoPopup(const std::vector<std::string>& events) {
  for (const char* kind : {"ShowInCorePopup", "SwapInCorePopupBlock", "CloseInCorePopup", "InCorePopupTapped"}) {
    EXPECT_THAT(events, testing::Not(testing::Contains(kind)));
  }
}

class MonkeyTest : public TrialTest {
 protected:
  // The strings must be spelled exactly like the keys under "reached" in the answer of `monkey`,
  // for instance "continue TimeOut Coins", or they would stay missing. Windows and boosters come
  // from their enumerators, so a new one is demanded without a change here.
  static std::set<std::string> EverythingToReach() {
    std::set<std::string> all{"event LevelComplete", "event GameOver", "event ContinueReplayRequested", "background"};
    for (const Enumerator& window : Enumerators(meta::WindowType{})) all.insert(Format("window {0}", window.Name));
    for (const Enumerator& booster : Enumerators(BoosterType{})) all.insert(Format("booster {0}", booster.Name));
    for (const char* loss : {"BoardFull", "TimeOut"}) {
      for (const char* price : {"Coins", "LuckyTicket"}) all.insert(Format("continue {0} {1}", loss, price));
    }
    // Nothing in the game opens it.
    all.erase("window InCorePopup");
    return all;
  }
};

TEST_F(MonkeyTest, ReachesEveryWindowBoosterAndContinue) {
  // Each level steers towards an ending: a board filled to 0.8 that gains five cells a turn, a
  // short timer, a goal of one point, and the plain trial level.
  constexpr const char* kLevels[] = {
      R"({"spawner": {"fixedItems": [1, 2, 8, 32, 128, 512, 2048]},
          "spawnRules": {"initialFillPercent": 0.8, "thresholds": [{"maxFillPercent": 1, "spawnCount": 5}]}})",
      R"({"limit": {"type": "Time", "timer": 4}})",
      R"({"goals": [{"targetScore": 1}]})",
      "{}",
  };
  Overlay("settings/OffersConfig.json",
          R"({"offers": [{"trigger": "OnGameOver", "product": {"productId": "offer", "amount": 1}}]})");
  std::set<std::string> missing = EverythingToReach();
  // Stops as soon as nothing is missing; otherwise the 60 runs are the limit, and whatever is left
  // fails the test by name.
  for (int run = 0; run < 60 && !missing.empty(); ++run) {
    _options.Seed = run;
    PlayTrial(kLevels[run % std::size(kLevels)]);
    // Tickets come every third run and levels repeat every fourth, so within 12 runs each level is
    // played both with and without tickets: runs 0, 3, 6 and 9 have them, on levels 0, 3, 2 and 1.
    const int tickets = run % 3 == 0 ? 9 : 0;
    const Json answer = Do(Format("set Coins 5000; set Energy 50; set LuckyTicket {0}; monkey 200", tickets));
    for (const auto& [what, count] : answer["reached"].items()) missing.erase(what);
    ExpectNoPopup(Events());
    Quit();
  }
  EXPECT_THAT(missing, testing::IsEmpty());
}

using ShippedLevelsSoakTest = PlayTest;

TEST_F(ShippedLevelsSoakTest, NoInvariantBreaksOnAnyLevel) {
  Launch();
  for (const std::filesystem::path level : ContentLibrary::Current().List("levels")) {
    SCOPED_TRACE(level);
    // `play` takes the bare name, so the folder and extension are dropped. The coins are set anew
    // for each level, because all of them share one launch.
    Do(Format("play {0}; set Coins 1000; monkey 30", level.stem().string()));
    ExpectNoPopup(Events());
  }
}

}  // namespace
}  // namespace hexfold
