/*
 * Plays the boosters in a running trial round, mostly by scripted taps, and checks the board, the
 * holdings and the announced events. A booster that needs a target first opens a choice and is
 * paid for only when the target is taken; the others act without one. Tapped while the board
 * moves, a booster waits for its turn, which is where most of the edge cases here lie.
 */
#include <climits>

#include "engine/localization/localization.hpp"
#include "mechanics/boosters/booster_executor.hpp"
#include "play/support/trial_test.hpp"
#include "playtest/round/round_access.hpp"

namespace hexfold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BoosterTest : public TrialTest {
 protected:
  BoosterTest() { PlayTrial(); }

  // Looked up on each call, since "play trial" starts another round and Relaunch() another run of
  // the app.
  static auto& Executor() { return playtest::RoundService<mechanics::IBoosterExecutor>(); }
  static auto& Inventory() { return playtest::AppService<meta::IBoosterInventory>(); }
  auto Outcomes() { return EventsAmong({"BoosterUsed", "BoosterSelectionCancelled"}); }
};

TEST_F(BoosterTest, EachChangesTheBoardAndAnUndoBringsBackTheBoardAlone) {
  // Where two cells are tapped, the first is no valid target and must leave the choice open: an
  // empty cell, the B, or 8192 for an upgrade. The random removal has a single outcome because
  // 8192 is spared and exactly five other numbers are on the board.
  const struct {
    const char* Booster;
    const char* Taps;
    const char* Cells;
  } kCases[] = {
      {"RemoveOne", "tap 3 3; tap 0 0", R"({"2,0": 2, "4,0": 8192, "0,4": 4, "2,4": 8, "4,4": 16})"},
      {"RemoveAllOfType", "tap 2 2; tap 0 0", R"({"4,0": 8192, "0,4": 4, "2,4": 8, "4,4": 16})"},
      {"RemoveFiveRandom", "wait 0", R"({"4,0": 8192})"},
      {"UpgradeSelected", "tap 4 0; tap 0 0", R"({"0,0": 4, "2,0": 2, "4,0": 8192, "0,4": 4, "2,4": 8, "4,4": 16})"},
  };
  const auto cells = [this] { return nlohmann::json(State()["cells"]); };
  Do("cells 0,0=2 2,0=2 4,0=8192 0,4=4 2,4=8 4,4=16 2,2=B; set Undo 4; set RemoveAllOfType 1; settle");
  const auto before = cells();

  for (const auto& use : kCases) {
    Do(Format("tap {0}; {1}; settle", use.Booster, use.Taps));
    EXPECT_EQ(cells(), nlohmann::json::parse(use.Cells)) << use.Booster;
    Do("tap Undo; settle");
    EXPECT_EQ(cells(), before) << use.Booster;
    // The undo restored the cells but did not give the booster back.
    EXPECT_EQ(State()["boosters"][use.Booster], 0) << use.Booster;
  }
  EXPECT_EQ(State()["coins"], 500);
}

TEST_F(BoosterTest, TheHintForTheTargetIsInThePlayersLanguage) {
  const struct {
    const char* Booster;
    const char* English;
    const char* Ukrainian;
  } kCases[] = {
      {"RemoveOne", "Tap a cell to remove it", "Торкніться фішки, щоб її прибрати"},
      {"RemoveAllOfType", "Tap a cell to remove all of its type", "Торкніться фішки, щоб прибрати всі такі самі"},
      {"UpgradeSelected", "Tap a cell to upgrade it", "Торкніться фішки, щоб її подвоїти"},
  };
  Do("cells 0,0=2 2,0=4 4,4=8; set RemoveOne 1; set RemoveAllOfType 1; set UpgradeSelected 1");
  for (const std::string locale : {"en", "uk"}) {
    Localization::Current().SelectLocale(locale);
    for (const auto& hint : kCases) {
      Do(Format("tap {0}", hint.Booster));
      EXPECT_THAT(Texts(), testing::Contains(locale == "en" ? hint.English : hint.Ukrainian));
      // The same button again gives the choice up, so the next booster starts from a closed one.
      Do(Format("tap {0}", hint.Booster));
    }
  }
  EXPECT_THAT(Outcomes(), testing::Each("BoosterSelectionCancelled"));
}

TEST_F(BoosterTest, PricesRiseWithinARoundAndFallWithAGiftOrANewRound) {
  const auto spend = [this] {
    EXPECT_TRUE(Inventory().TrySpend(BoosterType::RemoveOne));
    return State()["coins"].get<int>();
  };
  // The first is held and costs nothing; then the price goes 50, 75, 100 and stays at 100. After
  // the gift is used it is 50 again, and so it is in a new round: 125 − 50 = 75.
  for (const int coinsLeft : {500, 450, 375, 275, 175}) EXPECT_EQ(spend(), coinsLeft);
  Inventory().Add(BoosterType::RemoveOne, 1);
  for (const int coinsLeft : {175, 125}) EXPECT_EQ(spend(), coinsLeft);
  Do("play trial");
  EXPECT_EQ(spend(), 75);

  Inventory().Add(BoosterType::Undo, INT_MAX);
  Relaunch();
  // The largest int survives the relaunch, and the spent RemoveOne is not handed out anew.
  EXPECT_EQ(State()["boosters"]["Undo"], INT_MAX);
  EXPECT_EQ(State()["boosters"]["RemoveOne"], 0);
}

TEST_F(BoosterTest, ARemovalIsOnlyOfferedWhenItLeavesACell) {
  Do("cells 0,0=2 2,2=B 3,3=B");
  // A B does not count as a cell that is left: without the 2 there would be none. Below, five
  // cells allow the removal of one but not of five.
  EXPECT_FALSE(Executor().CanUse(BoosterType::RemoveOne));
  EXPECT_FALSE(Executor().CanUse(BoosterType::Undo));
  Do("cells 0,0=2 0,1=4 0,2=8 0,3=16 0,4=32");
  EXPECT_TRUE(Executor().CanUse(BoosterType::RemoveOne));
  EXPECT_FALSE(Executor().CanUse(BoosterType::RemoveFiveRandom));
}

TEST_F(BoosterTest, ABoosterAskedForWhileTheBoardMovesActsWhenItsTurnComes) {
  Do("set Undo 2; set RemoveOne 2; events");
  for (const char* move : {"tap 0 0; tap 4 4", "drag 0 0 4 4"}) {
    // The taps on the board made while the undo waits are taken after it, as if made then: they move the 4.
    Do(Format("cells 0,0=2 0,4=4; queue 8 16 32; {0}; tap Undo; tap 0 4; tap 3 3; settle", move));
    // The undo took back the finished move of the 2, and the tap pair that waited behind it then
    // moved the 4.
    EXPECT_EQ(State()["cells"]["0,0"], 2) << move;
    EXPECT_EQ(State()["cells"]["3,3"], 4) << move;
    EXPECT_FALSE(State()["cells"].contains("0,4")) << move;
    // The choice opens when its turn comes, and takes the tap made while it waited.
    Do(Format("cells 0,0=2 0,4=4; queue 8 16 32; {0}; tap RemoveOne; tap 0 4; settle", move));
    EXPECT_FALSE(State()["cells"].contains("0,4")) << move;
    EXPECT_EQ(State()["cells"]["4,4"], 2) << move;
    // One undo and one removal in each pass; the events of the pass before are no longer in the
    // list.
    EXPECT_THAT(Outcomes(), ElementsAre("BoosterUsed", "BoosterUsed")) << move;
  }
  EXPECT_EQ(State()["boosters"]["Undo"], 0);
  EXPECT_EQ(State()["boosters"]["RemoveOne"], 0);
  EXPECT_EQ(State()["coins"], 500);
}

// Tapped during a cascade, a booster is judged when its turn comes, as a tap at rest would be then.
TEST_F(BoosterTest, ABoosterIsRefusedInItsTurnForWhatRefusesItAtRest) {
  const struct {
    const char* Holdings;
    BoosterType Type;
    std::optional<mechanics::BoosterRefusal> Refusal;
  } kCases[] = {
      {"set Coins 0; set RemoveOne 0", BoosterType::RemoveOne, mechanics::BoosterRefusal::Unaffordable},
      {"set Coins 0; set RemoveAllOfType 0", BoosterType::RemoveAllOfType, mechanics::BoosterRefusal::Unaffordable},
      {"set Coins 50; set RemoveOne 0", BoosterType::RemoveOne, std::nullopt},
      // The cascade leaves only the 32 that it makes: too few cells for a removal.
      {"set RemoveOne 1", BoosterType::RemoveOne, mechanics::BoosterRefusal::Unusable},
  };
  for (const auto& test : kCases) {
    // The three 2s make an 8, which joins the other two 8s into a 32. The 64 at 0,0 keeps that
    // from being the only cell, except in the case that needs it alone.
    const bool isLonely = test.Refusal == mechanics::BoosterRefusal::Unusable;
    Do(Format("cells 2,1=2 2,0=2 0,4=2 3,3=8 4,3=8{0}; {1}; events", isLonely ? "" : " 0,0=64", test.Holdings));
    std::vector<mechanics::BoosterRefusal> refusals;
    const Object listener;
    Executor().Refused.Add(&listener, [&](BoosterType type, mechanics::BoosterRefusal refusal) {
      if (type == test.Type) refusals.push_back(refusal);
    });
    // The tap comes 0.2 s into the cascade, so the booster has to wait and is judged on the board
    // that the cascade leaves.
    Do(Format("drag 0 4 2 2; wait 0.2; tap {0}; settle", test.Type));
    EXPECT_EQ(refusals, test.Refusal ? std::vector{*test.Refusal} : std::vector<mechanics::BoosterRefusal>{})
        << test.Holdings;
    EXPECT_EQ(EventsAmong({"BoosterSelectionStarted"}).size(), test.Refusal ? 0U : 1U) << test.Holdings;
    Do("tap RemoveAllOfType; tap RemoveOne; settle");
  }
}

// Nothing of a wait that the round's end cut short reaches the next round.
TEST_F(BoosterTest, ARoundLeftWhileABoosterWaitsLeavesTheBoostersWhole) {
  for (const char* booster : {"RemoveOne", "Undo", "RemoveFiveRandom"}) {
    Do(
        Format("set {0} 1; set RemoveAllOfType 1; cells 2,1=2 2,0=2 0,4=2 3,3=8 4,3=8 0,0=64; drag 0 4 2 2; wait 0.1; "
               "tap {0}; play trial; cells 0,0=2 1,1=4 4,4=8; events; tap RemoveAllOfType; tap 0 0; settle",
               booster));
    // The single use is the RemoveAllOfType of the new round. Had the booster from the old one
    // come through, there would be a second event or another cell missing.
    EXPECT_THAT(Outcomes(), ElementsAre("BoosterUsed")) << booster;
    EXPECT_EQ(State()["cells"], Json({{"1,1", 4}, {"4,4", 8}})) << booster;
  }
}

TEST_F(BoosterTest, AChoiceThatComesToNothingCostsNothingAndIsAnnounced) {
  const char* kWaysOut[] = {"tap RemoveAllOfType", "set Coins 49; tap 0 0; set Coins 500", "play trial",
                            "tap pauseButton; settle; tap exitButton; settle; tap yesButton; settle; play trial"};
  for (const char* wayOut : kWaysOut) {
    // The two last taps on 0,0 find out whether the choice is really closed: an open one would
    // take the 2 and leave a single cell. With 49 coins the target is tapped but cannot be paid
    // for, and the 500 are put back so that one check fits every way out.
    Do(Format("cells 0,0=2 4,4=4; tap RemoveAllOfType; {0}; cells 0,0=2 4,4=4; tap 0 0; tap 0 0; settle", wayOut));
    EXPECT_THAT(Outcomes(), ElementsAre("BoosterSelectionCancelled")) << wayOut;
    EXPECT_EQ(CellCount(), 2) << wayOut;
    EXPECT_EQ(State()["coins"], 500) << wayOut;
  }
}

TEST_F(BoosterTest, ACascadeSetOffByAnUpgradeKeepsItsLock) {
  Do("cells 2,2=1 2,1=2 2,0=2 2,3=8 2,4=8; tap UpgradeSelected; events; tap 2 2");
  // The choice's unlock must come before the cascade's lock. The other way round, the board would
  // take input while the cascade runs.
  EXPECT_THAT(EventsAmong({"LockInput", "UnlockInput"}), ElementsAre("UnlockInput", "LockInput"));
  Do("settle");
  // The upgraded 1 becomes a 2 and joins two more into an 8, which joins two 8s into the 32.
  EXPECT_EQ(State()["cells"], Json({{"2,2", 32}}));
}

}  // namespace
}  // namespace hexfold
