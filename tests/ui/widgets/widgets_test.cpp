/*
 * Checks small interface components on spawned nodes, by sending them pointer input or letting
 * time pass and then reading scale, position, visibility or callback counts. Nodes that are
 * touched or follow the screen hang under the fixture's canvas, while the others stand alone.
 * Changes show only after frames have run, so the tests call RunSeconds or RunFrames before
 * reading an animated or fitted value.
 */
#include <glm/geometric.hpp>

#include "engine/space/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "foundation/events/event_manager.hpp"
#include "foundation/values/haptics.hpp"
#include "support/platform_test.hpp"
#include "ui/widgets/arc_jump_tween.hpp"
#include "ui/widgets/button_views.hpp"
#include "ui/windows/window_components.hpp"

namespace hexfold::ui {
namespace {

class WidgetsTest : public PlatformTest {
 protected:
  WidgetsTest() { RegisterWindowComponents(ComponentRegistry::Current()); }

  // Member initialisers run before the constructor's body, so this node is spawned before the
  // window components are registered and cannot use them.
  Node& _canvas = Spawn(R"({"Canvas": {}})");
};

TEST_F(WidgetsTest, AButtonSinksAndVibratesOnlyWhileItCanBePressed) {
  Node& node = Spawn(R"({"scale": 2, "Button": {}, "UIButtonClickAnimation": {}})", &_canvas);
  EventManager events;
  Services services;
  services.Add<IEventManager>(events);
  services.Inject(node);
  int vibrations = 0;
  const auto listening = events.Subscribe<HapticType>(CustomEventType::Vibrate, [&](HapticType) { ++vibrations; });
  // Sends one pointer action to the middle of the button, gives the animation time to finish and
  // returns the scale it ended on.
  const auto finger = [&](PointerAction action) {
    _engine.Point({action, LocalToScreen(node), 0});
    RunSeconds(0.2F);
    return node.Scale().x;
  };

  // The button sinks to 95 percent of its own scale, here 2 * 0.95 = 1.9, and not to a fixed
  // value.
  EXPECT_FLOAT_EQ(finger(PointerAction::Press), 1.9F);
  node.Find<Button>()->SetInteractable(false);
  // The button was disabled while held down, yet it still has to return to its full size. The
  // press after that neither sinks it nor adds a vibration.
  EXPECT_FLOAT_EQ(finger(PointerAction::Release), 2);
  EXPECT_FLOAT_EQ(finger(PointerAction::Press), 2);
  EXPECT_EQ(vibrations, 1);
}

TEST_F(WidgetsTest, APriceShowsItsOwnCurrencyAndNothingWhenFree) {
  Node& node = Spawn(R"({"children": {"priceRoot": {}, "coin": {}, "bolt": {}},
    "PriceButtonView": {"icons": [{"currency": "Coins", "icon": "coin"}, {"currency": "Energy", "icon": "bolt"}]}})");
  // Lists the visible children in their order, each name followed by a space, so an empty string
  // means that the price root and both icons are hidden.
  const auto shownAt = [&node](CurrencyType currency, int price) {
    node.Find<PriceButtonView>()->SetPrice(currency, price);
    std::string shown;
    for (const auto& child : node.Children()) shown += child->IsActive() ? child->Name() + " " : "";
    return shown;
  };
  EXPECT_EQ(shownAt(CurrencyType::Coins, 50), "priceRoot coin ");
  EXPECT_EQ(shownAt(CurrencyType::Energy, 1), "priceRoot bolt ");
  EXPECT_EQ(shownAt(CurrencyType::Coins, 0), "");
}

TEST_F(WidgetsTest, AnAdvertButtonIsDimAndDeafUntilItIsAvailable) {
  Node& node = Spawn(R"({"Button": {}, "CanvasGroup": {}, "AdRewardButtonView": {}})", &_canvas);
  auto& view = *node.Find<AdRewardButtonView>();
  int clicks = 0;
  view.Clicked.Add(&node, [&clicks] { ++clicks; });

  // The first tap comes before SetAvailable, so it must not reach the Clicked listener.
  Tap(LocalToScreen(node));
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(node.Find<CanvasGroup>()->Alpha, 0.55F);
  view.SetAvailable(true);
  Tap(LocalToScreen(node));
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, TheArtboardFollowsTheCanvas) {
  const struct {
    Vec2 Screen, Size;
    // Size times scale gives the screen in each case: 1080 by 2400 at 0.5 covers 540 by 1200,
    // while the wider screen gets a larger artboard instead of a scaled one.
    float Scale;
  } cases[] = {{{1080, 2400}, {1080, 2400}, 1}, {{1440, 1920}, {1440, 1920}, 1}, {{540, 1200}, {1080, 2400}, 0.5F}};
  const Node& artboard = Spawn(R"({"ArtboardFitter": {}})", &_canvas);
  for (const auto& expected : cases) {
    Screen::Current().Size = expected.Screen;
    RunFrames(2);
    EXPECT_EQ(artboard.Size(), expected.Size);
    EXPECT_EQ(artboard.Scale().x, expected.Scale);
  }
}

TEST_F(WidgetsTest, ACoverFollowsItsFocusButNeverUncoversAnEdge) {
  const Node& parent = Spawn(R"({"size": [1080, 2400], "children": {
    "near": {"CoverScaler": {"focus": [100, 0]}}, "far": {"CoverScaler": {"focus": [-500, 300]}}}})");
  RunFrames(1);
  // The numbers fit a cover of 1080 by 1920. Filling a height of 2400 takes a scale of 1.25, which
  // makes it 1350 wide and leaves 135 to spare on either side and nothing above or below. A focus
  // of 100 moves it by -125, within that limit; a focus of -500 asks for 625 and gets 135, and the
  // vertical 300 has no effect.
  EXPECT_EQ(parent.FindChild("near")->Scale().x, 1.25F);
  EXPECT_EQ(parent.FindChild("near")->Position(), Vec2(-125, 0));
  EXPECT_EQ(parent.FindChild("far")->Position(), Vec2(135, 0));
}

TEST_F(WidgetsTest, AJumpPeaksHalfWayAndLandsOnItsTarget) {
  Node& node = Spawn("{}");
  bool hasLanded = false;
  ArcJumpTween::Jump(node, {100, 0}, 40, 1, 1, [&hasLanded] { hasLanded = true; });
  RunSeconds(0.5F);
  EXPECT_NEAR(node.Position().y, 40, 0.1);
  // Together with the first half second this runs to 1.1 seconds, just past the landing.
  RunSeconds(0.6F);
  EXPECT_TRUE(hasLanded);
  EXPECT_NEAR(glm::length(node.Position() - Vec2(100, 0)), 0, 0.01);
}

}  // namespace
}  // namespace hexfold::ui
