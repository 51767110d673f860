/*
 * Tests the parts at the root of the HUD: the fade of a whole HUD by state, the rectangles that
 * keep the board out, buttons that send events, and the payment for a bought tile. Each test
 * spawns one component, drives it with events and reads the node or what a listener heard.
 */
#include <gmock/gmock.h>

#include "foundation/events/board_events.hpp"
#include "ui/hud/hud_test.hpp"
#include "ui/hud/roots/hud_controller.hpp"
#include "ui/hud/roots/hud_layout.hpp"

namespace hexfold::ui {
namespace {

using HudRootTest = HudTest;

TEST_F(HudRootTest, FadesForItsOwnStateAndRefusesTapsOnceItsHideBegins) {
  Node& root = SpawnInjected(R"({"CanvasGroup": {}, "HUDController": {"state": "Main"}})");
  const auto& group = *root.Find<CanvasGroup>();
  // A show for another state must leave this one hidden, even after time enough for a fade.
  _events.DispatchEvent(CustomEventType::ShowHUD, HUDState::Core);
  RunSeconds(0.3F);
  EXPECT_EQ(group.Alpha, 0);
  EXPECT_FALSE(group.BlocksTouches);

  _events.DispatchEvent(CustomEventType::ShowHUD, HUDState::Main);
  // Touches come back as the show begins, before the fade is done.
  EXPECT_TRUE(group.Interactable && group.BlocksTouches);
  RunSeconds(0.3F);
  EXPECT_EQ(group.Alpha, 1);

  _events.DispatchEvent(CustomEventType::HideHUD, HUDState::Main);
  EXPECT_FALSE(group.Interactable);
  // The node must stay active while it fades, and goes inactive only at the end.
  EXPECT_TRUE(root.IsActive());
  RunSeconds(0.3F);
  EXPECT_FALSE(root.IsActive());
}

TEST_F(HudRootTest, AShowCancelsAHideUnderWay) {
  Node& root = SpawnInjected(R"({"CanvasGroup": {}, "HUDController": {"state": "Core"}})");
  _events.DispatchEvent(CustomEventType::HideHUD, HUDState::Core);
  RunSeconds(0.1F);
  _events.DispatchEvent(CustomEventType::ShowHUD, HUDState::Core);
  // Far longer than the rest of the hide, so a hide that was still running would have switched the
  // node off by now.
  RunSeconds(1);
  EXPECT_TRUE(root.IsActive());
  EXPECT_EQ(root.Find<CanvasGroup>()->Alpha, 1);
}

TEST_F(HudRootTest, OnlyLiveActiveRectanglesKeepTheBoardOut) {
  HUDLayoutRegistry registry;
  // The registry must be there before the spawn, which injects it.
  _services.Add<board::IHUDLayoutRegistry>(registry);
  Node& root = SpawnInjected(R"({"HUDLayoutAnchors": {"excludedRects": ["c", "b", "a"]},
                                 "children": {"a": {}, "b": {"active": false}, "c": {}}})");
  Node* a = root.FindChild("a");
  // The order is that of "excludedRects", not of the children, and the inactive "b" is left out.
  EXPECT_THAT(registry.ExcludedRects(), testing::ElementsAre(root.FindChild("c"), a));

  const std::vector<Ref<Node>> twice{&Node::Create("other")};
  registry.Register(twice);
  registry.Register(twice);
  // Two registrations less one leave the node in, and it is listed once, not twice. The destroyed
  // root's rectangles must go without a call from here.
  registry.Unregister(twice);
  root.Destroy();
  RunFrames(1);
  EXPECT_EQ(registry.ExcludedRects(), twice);
}

TEST_F(HudRootTest, AnEventButtonSendsItsText) {
  std::string heard;
  const auto listener =
      _events.Subscribe<std::string>(CustomEventType::Stop, [&heard](const std::string& text) { heard = text; });
  Click(SpawnInjected(R"({"Button": {}, "HUDButtonController": {"eventType": "Stop", "eventParam": "now"}})"));
  EXPECT_EQ(heard, "now");

  Spawn(R"({"HUDButtonController": {}})");
  // The missing button is logged, not thrown. Taking the error also keeps the log watch from
  // failing the test.
  EXPECT_EQ(_log.TakeErrors("HUDButtonController must have Button component"), 1);
}

TEST_F(HudRootTest, ABoughtTileIsPaidForInsideThePurchase) {
  SpawnInjected(R"({"ExtraSlotCoinFlight": {}})");
  std::vector<OffsetCoord> delivered;
  const auto listener = _events.Subscribe<ExtraSlotCoinsDeliveredEvent>(
      CustomEventType::ExtraSlotCoinsDelivered, [&delivered](const auto& event) { delivered.push_back(event.Coord); });
  _events.DispatchEvent(CustomEventType::ExtraSlotPurchased, ExtraSlotPurchasedEvent{{3, 4}, 40});
  // No frame has run since the dispatch, so the delivery must have come from inside it, and just
  // once.
  EXPECT_THAT(delivered, testing::ElementsAre(OffsetCoord{3, 4}));
}

}  // namespace
}  // namespace hexfold::ui
