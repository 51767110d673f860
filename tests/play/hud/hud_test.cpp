/*
 * Plays the main screen and the round's HUD by taps and reads back texts, windows, events and
 * screen rectangles. It covers starting a round with and without energy, the windows behind the
 * buttons, the way of a merge's points to the goal bars, and the layout on several screen shapes.
 * Overlays and options are read at launch, so the tests set them first. The layout checks measure
 * the nodes as they stand on the screen at that moment, so they are run anew after each change of
 * screen.
 */
#include <algorithm>

#include "board/layout/hud_layout_registry.hpp"
#include "engine/graphics/label.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "foundation/safe_area/rect_fit.hpp"
#include "foundation/scopes/injection.hpp"
#include "play/support/play_test.hpp"
#include "playtest/visible_nodes.hpp"

namespace hexfold {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class HudPlayTest : public PlayTest {
 protected:
  void StartRoundWithGoals(std::string_view goals) {
    // The doubled braces come out of Format as single ones. The goals land inside the array, so
    // several can be given with commas between them.
    Overlay("levels/first_steps.json", Format(R"({{"goals": [{0}]}})", goals));
    Launch();
    Do("play first_steps");
  }

  // The index follows the order of the goals in the level: with a Score goal listed first and a
  // Number goal second, 0 reads the score's bar and 1 the number's.
  static std::string GoalBarText(std::size_t index) {
    return playtest::FindVisible("goalBars")->Children().at(index)->FindChild("currentText")->Find<Label>()->Text();
  }

  // Each button must lie in the safe area, clear of the testers' corner, and get the touches at its own centre.
  static void ExpectButtonsInReach() {
    const Screen& screen = Screen::Current();
    const float corner = screen.Size.x / 10;
    for (const Node* node : playtest::VisibleNodes()) {
      const auto* button = node->Find<Button>();
      if (button == nullptr) continue;
      SCOPED_TRACE(node->Name());
      const Rect rect = ScreenRect(*node);
      // Two opposite corners are enough, since both shapes are upright rectangles.
      EXPECT_TRUE(screen.SafeArea.Contains(rect.Min()) && screen.SafeArea.Contains(rect.Max()));
      // The corner is a square with a side of a tenth of the screen's width. On 540 by 960 that is
      // 54, so a button fails if its left edge is at 54 or less while its largest y is 906 or
      // more.
      EXPECT_TRUE(rect.X > corner || rect.Max().y < screen.Size.y - corner);
      EXPECT_EQ(TouchArea::At(rect.Center()), button);
    }
  }

  static std::vector<Ref<Node>> KeptFromTheBoard() {
    return ApplicationScope::Current().Get<board::IHUDLayoutRegistry>().ExcludedRects();
  }

  // The board is fitted into what these leave of the screen; one that reaches no edge of it would be passed over.
  static void ExpectTheBoardKeptOutOnlyAtTheEdges() {
    const Rect screen{0, 0, Screen::Current().Size.x, Screen::Current().Size.y};
    const std::vector<Ref<Node>> areas = KeptFromTheBoard();
    EXPECT_FALSE(areas.empty());
    for (const Ref<Node>& area : areas) {
      // An area that is passed over would leave the whole screen, so a smaller remainder shows
      // that it took effect.
      const Rect left = RectFit::ExcludeRect(screen, ScreenRect(*area), 0);
      EXPECT_LT(left.Width * left.Height, screen.Width * screen.Height) << area->Name();
    }
  }
};

TEST_F(HudPlayTest, ADoubleTapOnPlayStartsOneRound) {
  Launch();
  const int energy = State()["energy"];
  // The point is worked out once, before the first tap, so the second goes to the same spot
  // whatever the first has changed there.
  const Vec2 play = ScreenRect(*playtest::FindVisible("playButton")).Center();
  // The result is dropped on purpose: the count below is about what the two taps bring, not the
  // launch.
  Events();
  Driver().TapAt(play);
  Driver().TapAt(play);
  Do("settle");
  EXPECT_EQ(std::ranges::count(Events(), "Start"), 1);
  EXPECT_EQ(State()["energy"], energy - 1);
}

TEST_F(HudPlayTest, WithoutEnergyPlayRefusesUntilTheCountdownEnds) {
  Overlay("settings/EnergyConfig.json", R"({"regenIntervalSeconds": 70, "maxEnergy": 1})");
  Launch();
  Do("set Coins 1250; set Energy 0");
  EXPECT_THAT(Texts(), IsSupersetOf({"1,250", "0/1", "01:10", "x1"}));
  Do("tap playButton; wait 5.5");
  EXPECT_EQ(State()["screen"], "Main");
  // After 5.5 of 70 seconds 64.5 are left, which may be shown rounded up or down.
  EXPECT_THAT(Texts(), Contains(testing::AnyOf("01:05", "01:04")));

  // Together with the 5.5 seconds above this makes 71.5, just past the interval of 70.
  Do("wait 66");
  EXPECT_THAT(Texts(), Contains("1/1"));
  // No text may hold a colon, which means that the countdown is gone once the energy is full.
  EXPECT_THAT(Texts(), Not(Contains(testing::HasSubstr(":"))));
  Do("tap playButton; settle");
  EXPECT_EQ(State()["screen"], "Core");
}

TEST_F(HudPlayTest, ButtonsOpenTheirWindows) {
  Launch();
  Do("tap settingsButton; settle");
  EXPECT_EQ(State()["window"], "Settings");
  Do("tap closeButton; settle; tap shopButton; settle");
  EXPECT_EQ(State()["window"], "Bank");
  Do("play first_steps; tap pauseButton; settle");
  EXPECT_EQ(State()["window"], "Pause");
}

TEST_F(HudPlayTest, AMergeSendsItsPointsToTheCrownByCoin) {
  StartRoundWithGoals(
      R"({"type": "Score", "targetScore": 5000}, {"type": "Number", "targetCell": 8, "requiredCount": 2})");
  // The 2 from 1,3 steps to 1,2 and joins those on 1,1 and 1,0. The three make an 8, one of the
  // two that the second goal asks for.
  Do("cells 1,0=2 1,1=2 1,3=2 4,4=1; tap 1 3; tap 1 2");
  // Looks after each step, so a node that shows briefly is not missed, and gives up after 300
  // frames. The last look tells which of the two ended the loop.
  const auto waitFor = [this](std::string_view node) {
    for (int frame = 0; frame < 300 && playtest::FindVisible(node) == nullptr; ++frame) Driver().Step();
    return playtest::FindVisible(node) != nullptr;
  };
  ASSERT_TRUE(waitFor("amountText"));
  ASSERT_TRUE(waitFor("flying_coin"));
  // The coin is still in the air, so the crown's bar must not have counted the points yet.
  EXPECT_EQ(GoalBarText(0), "0/5000");
  Do("wait 1.5");
  const std::string score = Format("{0}/5000", State()["score"].get<int>());
  EXPECT_NE(score, "0/5000");
  EXPECT_EQ(std::ranges::count(Texts(), score), 2) << "the crown bar and the score counter";
  EXPECT_EQ(GoalBarText(1), "1/2");
}

TEST_F(HudPlayTest, ButtonsStayInReachAndTheBoardClearOfTheHudOnEveryShapeOfScreen) {
  for (const Vec2& size : {Vec2{540, 960}, Vec2{540, 1260}, Vec2{768, 1024}}) {
    SCOPED_TRACE(size.y);
    _options.Size = size;
    _options.Notch = 50;
    Launch();
    ExpectButtonsInReach();
    Do("play first_steps");
    ExpectButtonsInReach();
    ExpectTheBoardKeptOutOnlyAtTheEdges();
    Do("tap pauseButton; settle; tap exitButton; settle; tap yesButton; settle");
    EXPECT_THAT(KeptFromTheBoard(), testing::IsEmpty()) << "only the round's HUD keeps the board out";
    // The size and notch belong to a launch, so the game is ended before the next shape is set.
    Quit();
  }
}

}  // namespace
}  // namespace hexfold
