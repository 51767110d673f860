#include "cheats/commands/cheat_commands.hpp"
#include "cheats/overlays/skill_debug_button.hpp"
#include "cheats/panel/cheat_panel.hpp"
#include "cheats/tabs/inventory_tabs.hpp"
#include "cheats/tabs/levels_tab.hpp"
#include "cheats/tabs/progress_tab.hpp"
#include "engine/debug_ui/debug_ui.hpp"
#include "foundation/scopes/injection.hpp"
#include "play/support/play_test.hpp"

namespace hexfold::cheats {
namespace {

using testing::Contains;
using testing::ElementsAre;

// A tester who works one drawing of a tab by its captions.
struct Tester final : CheatContext {
  void Label(const std::string& /*text*/) override {}
  void Space(float /*height*/) override {}
  // A disabled button leaves its caption in the list, so Work reports it as not there to click.
  bool Button(const std::string& text, CheatButton look) override { return look.IsEnabled && Take(text); }
  // Without a matching click the selection stays as the tab had it.
  void SelectionGrid(std::span<const std::string> options, int /*columns*/, float /*height*/, int& selected) override {
    for (std::size_t index = 0; index < options.size(); ++index) {
      if (Take(options[index])) selected = static_cast<int>(index);
    }
  }
  void Dropdown(const std::string& /*label*/, std::span<const std::string> options, DropdownState& state) override {
    SelectionGrid(options, 1, 0, state.Index);
  }
  // Every field drawn gets the same text, and an empty one when Work is called without any.
  void TextField(const std::string& /*label*/, std::string& text) override { text = Typed; }
  void Close() override { HasClosed = true; }

  // Erases all equal captions at once, so naming one twice does not click twice, and only the
  // first control with that caption in a drawing is clicked.
  bool Take(const std::string& caption) { return std::erase(Clicks, caption) > 0; }

  std::vector<std::string> Clicks;
  std::string Typed;
  bool HasClosed = false;
};

class CheatToolsTest : public PlayTest {
 protected:
  template <class T>
  static T& Service() {
    return ApplicationScope::Current().Get<T>();
  }

  // Gives whether the tab closed the panel.
  static bool Work(ICheatTab& tab, std::vector<std::string> clicks, std::string typed = "") {
    // The tab is drawn once, so clicks happen in the order in which it draws its controls, not in
    // the order of the list. Captions left over fail the test, which catches renamed or disabled
    // buttons.
    Tester tester;
    tester.Clicks = std::move(clicks);
    tester.Typed = std::move(typed);
    tab.Draw(tester);
    EXPECT_THAT(tester.Clicks, testing::IsEmpty()) << "these were not there to click";
    return tester.HasClosed;
  }

  void TapCorner() { Do("touch 5 5; touch 5 5; touch 5 5; touch 5 5; touch 5 5; wait 0.1"); }
  // On the default screen, pixels are the panel's units.
  void TapPanel(int x, int y) { Do(Format("touch {0} {1}; wait 0.2", x, y)); }
  // Covers whatever the debug UI shows, be it the panel, the level name or the skill scores, so a
  // test must know that the others are off.
  static bool IsAnythingDrawn() { return DebugUi::Current().Picture() != nullptr; }
  static int Coins() { return Service<meta::ICurrencyService>().Get(CurrencyType::Coins); }
};

TEST_F(CheatToolsTest, TheGestureWaitsForTheMainScreenAndThePanelLocksInputWhileOpen) {
  LaunchWithoutSettling();
  TapCorner();
  EXPECT_FALSE(IsAnythingDrawn());

  // Reading the events here keeps those of the start out of the exact match at the end.
  Do("settle; events");
  TapCorner();
  // A second gesture on the open panel neither closes it nor locks the input again, as the single
  // LockInput below shows.
  TapCorner();
  EXPECT_TRUE(IsAnythingDrawn());
  TapPanel(270, 130);
  EXPECT_FALSE(IsAnythingDrawn());
  EXPECT_THAT(Events(), ElementsAre("LockInput", "UnlockInput"));
}

TEST_F(CheatToolsTest, FromTheSettingsAnAmountIsTypedAndApplied) {
  Launch();
  Do("tap settingsButton; settle; tap cheatButton; wait 0.1");
  TapPanel(210, 212);
  TapPanel(300, 470);
  DebugUi::Current().Type("42");
  Do("wait 0.1");
  TapPanel(270, 595);
  // The typed 42 on top of 500 coins.
  EXPECT_EQ(Coins(), 542);
  EXPECT_EQ(State()["window"], "Settings") << "the panel keeps its taps to itself";
}

TEST_F(CheatToolsTest, TheInventoryTabsAddSetAndReset) {
  Launch();
  EconomyCheatTab economy(Service<meta::ICurrencyService>());
  struct Case {
    std::string Operation;
    std::string Typed;
    int Coins;
  };
  // The cases share one wallet, so each starts from the result before it. Text that is no whole
  // number changes nothing, spaces around one are ignored, and 2147483648, one more than an int
  // holds, leaves the 30 coins alone. Setting a negative amount gives 0, and Reset ignores what is
  // typed.
  const Case cases[] = {{"Set", "50", 50},         {"Add", "12abc", 50},      {"Add", " -20 ", 30},
                        {"Add", "2147483648", 30}, {"Set", "-2147483648", 0}, {"Set", "2147483647", 2147483647},
                        {"Reset", "7", 0}};
  for (const Case& test : cases) {
    Work(economy, {test.Operation, "Apply"}, test.Typed);
    EXPECT_EQ(Coins(), test.Coins) << test.Operation << test.Typed;
  }

  auto& inventory = Service<meta::IBoosterInventory>();
  BoosterCheatTab boosters(inventory);
  Work(boosters, {"RemoveOne", "Set", "Apply"}, "9");
  // RemoveOne is still selected from the call before, so 9 and 2 make 11.
  Work(boosters, {"Add", "Apply"}, "2");
  EXPECT_EQ(inventory.GetCount(BoosterType::RemoveOne), 11);
  Work(boosters, {"Reset", "Apply"}, "5");
  EXPECT_EQ(inventory.GetCount(BoosterType::RemoveOne), 0);
}

TEST_F(CheatToolsTest, ALaunchedLevelRepeatsAndALaunchedSegmentDoesNot) {
  Launch();
  auto& cheats = Service<mechanics::CheatLevelService>();
  const auto& catalogue = Service<mechanics::LevelsData>();
  LevelsCheatTab tab(cheats, catalogue, Service<IStateMachine>(), meta::MobileNotifications::Current());
  const std::string level = catalogue.GetFirstLevel(SegmentDifficult::Medium)->AssetName();
  // Enters the round without the panel, so only what the cheat service remembers can choose the
  // level.
  const auto playAgain = [this] {
    Service<IStateMachine>().ChangeState<CoreState>().Forget();
    Do("settle");
  };

  EXPECT_TRUE(Work(tab, {"Medium", level, "PLAY"}));
  Do("settle");
  EXPECT_EQ(State()["screen"], "Core");
  playAgain();
  EXPECT_EQ(cheats.CurrentLevelName, level);

  EXPECT_FALSE(IsAnythingDrawn());
  // The caption carries the present state, so finding it also proves that the name was off.
  Work(tab, {"Level name on top: OFF"});
  Do("wait 0.1");
  EXPECT_TRUE(IsAnythingDrawn());

  EXPECT_TRUE(Work(tab, {"Hard", "PLAY Hard (by rules)"}));
  Do("settle");
  EXPECT_EQ(cheats.CurrentSegment, SegmentDifficult::Hard);
  // The segment itself stays Hard, but nothing is left to force it on the next round.
  EXPECT_FALSE(cheats.IsOverrideActive || cheats.PendingSegmentChange);

  // PLAY sets an override once more, so that Reset Override has one to clear in the same drawing.
  Work(tab, {"PLAY", "Reset Override", "Test Notif (10s) [init=True perm=True]"});
  EXPECT_FALSE(cheats.IsOverrideActive);
  EXPECT_THAT(State()["reminders"], Contains("cheat_test"));

  Relaunch();
  // Looked up again, because the reference above was taken before the relaunch.
  EXPECT_TRUE(Service<mechanics::CheatLevelService>().ShowLevelName());
}

TEST_F(CheatToolsTest, AFullResetGivesTheStarterKitFromAboveAndBelow) {
  Launch();
  auto& skill = Service<mechanics::ISkillService>();
  auto& energy = Service<meta::IEnergyService>();
  const auto& kit = Service<meta::EnergyConfig>();
  ProgressCheatTab tab(skill, Service<mechanics::ILevelManager>(), Service<meta::ICurrencyService>(), energy, kit);

  // One pass leaves the player above the starter amounts and one below, so the reset must both
  // take away and give. Each pass ends on the starter amounts, from which the next one counts.
  for (const int change : {20, -93}) {
    skill.SaveRoundScore(1000);
    CheatCommands::AddCoins(change);
    // SpendEnergy takes a positive amount, so -93 is passed as 93.
    change > 0 ? CheatCommands::AddEnergy(change) : CheatCommands::SpendEnergy(-change);
    EXPECT_EQ(energy.Current(), kit.StarterEnergy + change);
    EXPECT_EQ(Coins(), kit.StarterCoins + change);

    Work(tab, {"FULL RESET (Skill + Level + Economy)"});
    EXPECT_EQ(energy.Current(), kit.StarterEnergy);
    EXPECT_EQ(Coins(), kit.StarterCoins);
    EXPECT_THAT(skill.RecentScores(), ElementsAre());
  }

  // After quitting, the command finds no services and must answer with a single warning.
  Quit();
  CheatCommands::Wallet();
  EXPECT_EQ(_log.TakeWarnings("[Cheat] Services not registered"), 1);
}

TEST_F(CheatToolsTest, TheSkillButtonTogglesTheRecentScores) {
  Launch();
  auto& skill = Service<mechanics::ISkillService>();
  skill.SaveRoundScore(100);
  skill.SaveRoundScore(300);
  // Scores are listed oldest first, and the average is (100 + 300) / 2 = 200.
  EXPECT_EQ(SkillSummary(skill), "Last 2 rounds: 100, 300\nAverage: 200\nSegment: Ease");

  Do("tap settingsButton; settle; tap skillButton; wait 0.1");
  EXPECT_TRUE(IsAnythingDrawn());
  Do("tap skillButton; wait 0.1");
  EXPECT_FALSE(IsAnythingDrawn());
}

}  // namespace
}  // namespace hexfold::cheats
