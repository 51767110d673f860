/*
 * Spawns small canvases from JSON and checks where nodes land, which button gets a touch, how a
 * slider reads the finger and where a hexagon can be hit. Layout is read after a frame has run,
 * while a press, move or release acts at once through the shared pointer router. Expected
 * rectangles are in pixels, with y growing upwards.
 */
#include "engine/space/hex_collider.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/slider.hpp"
#include "support/loop_test.hpp"

namespace hexfold {

namespace {

// The screen is 540 x 1080, so a canvas unit is half a pixel.
class InterfaceTest : public LoopTest {
 protected:
  static Node& OnCanvas(std::string_view children, std::string_view canvas = "{}") {
    return Spawn(Format(R"({{"Canvas": {0}, "CanvasScaler": {{}}, "children": {1}}})", canvas, children));
  }

  void Tap(Vec2 point) {
    _pointer.Press(point);
    _pointer.Release(point);
  }

  PointerRouter _pointer;
};

TEST_F(InterfaceTest, AnchorsAndLayoutsFollowTheScreen) {
  // The inset runs left, top, right, bottom, so 20 and -120 put the bar's edges 10 and 60 pixels
  // below the top. From its right edge at 520, b takes 100, the gap 10 and a 50, which gives x =
  // 360. The inactive child takes no room.
  const Node& canvas = OnCanvas(R"({"bar": {"anchor": [0, 1, 1, 1], "inset": [40, 20, 40, -120],
      "LayoutGroup": {"spacing": 20, "alignment": "End"},
      "children": {"a": {"size": [100, 60]}, "off": {"size": 500, "active": false}, "b": {"size": [200, 100]}}}})");
  RunFrames(1);
  EXPECT_EQ(ScreenRect(*canvas.FindChild("bar")), (Rect{20, 1020, 500, 50}));
  EXPECT_EQ(ScreenRect(*canvas.FindChild("a")), (Rect{360, 1030, 50, 30}));

  Screen::Current().Size = {720, 960};
  canvas.FindChild("b")->Destroy();
  RunFrames(1);
  EXPECT_EQ(ScreenRect(*canvas.FindChild("a")), (Rect{650, 910, 50, 30}));
}

TEST_F(InterfaceTest, AClickNeedsTheTopMostInteractableButtonUnderPressAndRelease) {
  const Node& window =
      OnCanvas(R"({"shadow": {"inset": 0, "TouchArea": {}, "CanvasGroup": {"alpha": 0}}})", R"({"sortingOrder": 1})");
  const Node& hud = OnCanvas(R"({"hud": {"CanvasGroup": {}, "children": {"small": {"size": 40, "Button": {}}}}})");
  int clicks = 0;
  hud.FindInChildren<Button>()->OnClick.Add(&hud, [&clicks] { ++clicks; });
  const Vec2 center{270, 540};

  Tap(center);
  EXPECT_EQ(clicks, 0) << "a clear group still blocks";
  window.FindInChildren<CanvasGroup>()->BlocksTouches = false;
  // The button is 20 pixels wide, so a tap 30 from its centre misses the picture but not the wider
  // touch area, which ends before 40.
  Tap(center + Vec2{30, 0});
  EXPECT_EQ(clicks, 1) << "a small button takes a fingertip's width";
  EXPECT_EQ(TouchArea::At(center + Vec2{40, 0}), nullptr);

  _pointer.Press(center);
  _pointer.Release({0, 0});
  hud.FindInChildren<CanvasGroup>()->Interactable = false;
  // A group that is not interactable still catches the touch, so At finds it, but the button does
  // not click.
  Tap(center);
  EXPECT_EQ(clicks, 1);
  EXPECT_NE(TouchArea::At(center), nullptr);

  _pointer.Press(center);
  hud.FindInChildren<CanvasGroup>()->Interactable = true;
  _pointer.Release(center);
  EXPECT_EQ(clicks, 1) << "pressed while it could not be used";
  Tap(center);
  EXPECT_EQ(clicks, 2);
}

TEST_F(InterfaceTest, ASliderFollowsTheFingerPastItsEnd) {
  const Node& canvas = OnCanvas(R"({"slider": {"size": [400, 40], "Slider": {}, "children": {"fill": {"inset": 0}}}})");
  // The slider spans pixels 170 to 370, so 220 is a quarter of the way: 100 of 400 units.
  _pointer.Press({220, 540});
  EXPECT_EQ(canvas.FindChild("fill")->Size(), Vec2(100, 40));
  _pointer.Move({539, 0});
  EXPECT_EQ(canvas.FindInChildren<Slider>()->Value(), 1);
}

TEST_F(InterfaceTest, ThePointQueryFindsAHexagonOnTheCamerasCanvas) {
  Spawn(R"({"Camera": {}})");
  const Node& canvas =
      OnCanvas(R"({"tile": {"position": [200, 0], "HexCollider": {"radius": 100}}})", R"({"renderMode": "Camera"})");
  const auto at = [&](Vec2 pixel) { return HexCollider::At(canvas.Find<Canvas>()->ScreenToWorld(pixel)); };
  EXPECT_NEAR(canvas.WorldScale().x, 0.0089F, 1e-4F);
  // The corners lie 50 pixels out along x and the flat sides 43.3 along y, so 48 hits and 45
  // misses.
  EXPECT_NE(at({370 + 48, 540}), nullptr);
  EXPECT_EQ(at({370, 540 + 45}), nullptr);
  // This point is inside the bounding box, but at x = 40 the slanted side is only 17.3 high.
  EXPECT_EQ(at({370 + 40, 540 + 30}), nullptr);
}

}  // namespace

}  // namespace hexfold
