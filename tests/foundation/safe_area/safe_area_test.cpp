/*
 * Checks the rectangle arithmetic for screen cutouts, then the insets and canvas sizes that follow
 * from it on a simulated device. The fixture supplies a table of per-device overrides and a UI
 * scene, and Show changes the screen and runs frames so that the change is noticed. An override is
 * a fraction of the screen that replaces the platform's safe area for one orientation. Where there
 * is none, the platform's own area counts.
 */
#include "engine/scene/world.hpp"
#include "foundation/components.hpp"
#include "foundation/safe_area/screen_fitting.hpp"
#include "support/platform_test.hpp"

namespace hexfold {

namespace {

TEST(RectFit, InsetsExcludesAndContains) {
  constexpr Rect kOuter{0, 0, 100, 200};
  EXPECT_EQ(RectFit::Inset(kOuter, {10, 20, 30, 40}), (Rect{10, 40, 60, 140}));
  // Insets of 60 and 60 exceed the width of 100, so the width stops at 0 instead of turning
  // negative.
  EXPECT_EQ(RectFit::Inset(kOuter, {60, 0, 60, 0}), (Rect{60, 0, 0, 200}));

  // Each pair holds an obstacle and what is left with a margin of 5. The corner obstacle could
  // cost 15 of the width or of the height; the height is cut, which keeps 18,500 of the area
  // instead of 17,000. An obstacle that touches no edge, lies outside or covers everything changes
  // nothing.
  const std::pair<Rect, Rect> kObstacles[] = {{{0, 180, 100, 20}, {0, 0, 100, 175}},
                                              {{0, 0, 10, 10}, {0, 15, 100, 185}},
                                              {{0, 80, 10, 20}, {15, 0, 85, 200}},
                                              {{90, 0, 10, 200}, {0, 0, 85, 200}},
                                              {{40, 80, 20, 20}, kOuter},
                                              {{0, 205, 100, 20}, kOuter},
                                              {kOuter, kOuter}};
  for (const auto& [obstacle, left] : kObstacles) EXPECT_EQ(RectFit::ExcludeRect(kOuter, obstacle, 5), left);

  // The width would allow 3 and the height 6, so the limit of 2 decides.
  EXPECT_EQ(RectFit::ContainScale({100, 50}, {300, 300}, 2), 2);
  EXPECT_EQ(RectFit::ContainScale({100, 50}, {150, 300}, 2), 1.5F);
  EXPECT_EQ(RectFit::ContainScale({0, 50}, {150, 300}, 2), 2);
}

class SafeAreaTest : public PlatformTest {
 protected:
  SafeAreaTest()
      : PlatformTest({{"SafeAreaNotchOverrides.json", R"({"devices": [
                         {"match": ["", "abc-x1"], "portrait": {"top": 0.25}, "landscapeLeft": {"left": 0.125}},
                         {"match": ["ABC-X100"], "portrait": {"top": 0.5}}]})"},
                      {"scenes/UI.json", R"({"children": {"canvas": {"Canvas": {},
                         "CanvasScaler": {"referenceResolution": [1080, 2160], "matchMode": "MatchWidthOrHeight"},
                         "children": {"safe": {"SafeAreaRectApplier": {}}}}}})"}}) {
    RegisterFoundationComponents(ComponentRegistry::Current());
  }

  void Show(Vec2 size, ScreenOrientation orientation, float notch = 0) {
    Screen& screen = Screen::Current();
    screen.Size = size;
    // y grows upwards, so taking the notch off the height leaves it at the top.
    screen.SafeArea = {0, 0, size.x, size.y - notch};
    screen.Orientation = orientation;
    RunFrames(3);
  }

  Object _owner;
};

TEST_F(SafeAreaTest, AListedDeviceUsesItsFirstEntryAndAnnouncesOnlyRealChanges) {
  _platform.Info.Model = "Maker ABC-X100";
  SafeAreaInfo::Initialize();
  std::string heard;
  SafeAreaInfo::InsetsChanged.Add(&_owner, [&heard](auto...) { heard += "insets "; });
  SafeAreaInfo::OrientationChanged.Add(&_owner, [&heard](auto...) { heard += "turn "; });
  // Both entries match this model regardless of case. The first one wins: 0.25 of 1080 is 270,
  // where the second would give 540.
  EXPECT_EQ(SafeAreaInfo::Insets(), (SafeAreaInsets{.Top = 270}));

  Show({1080, 540}, ScreenOrientation::LandscapeLeft, 30);
  // 0.125 of 1080 is 135. The platform's top notch of 30 is not added to the override.
  EXPECT_EQ(SafeAreaInfo::Insets(), SafeAreaInsets{.Left = 135});
  Show({1080, 540}, ScreenOrientation::LandscapeRight, 30);
  EXPECT_EQ(SafeAreaInfo::Insets(), SafeAreaInsets{.Top = 30}) << "no override for this orientation";
  Show({1080, 540}, ScreenOrientation::Unknown, 30);
  // The last Show leaves the insets at 30, so it adds a turn without an insets entry before it.
  EXPECT_EQ(heard, "insets turn insets turn turn ");
}

TEST_F(SafeAreaTest, ABrokenTableLeavesThePlatformsSafeArea) {
  _content.Write("SafeAreaNotchOverrides.json", "{");
  Show({540, 1080}, ScreenOrientation::Portrait, 30);
  SafeAreaInfo::Initialize();
  EXPECT_EQ(SafeAreaInfo::Insets(), SafeAreaInsets{.Top = 30});
  EXPECT_EQ(_log.TakeWarnings("[SafeAreaInfo] Failed to parse SafeAreaNotchOverrides.json: "), 1);
}

TEST_F(SafeAreaTest, TheInterfaceEndsAtTheNotchAtAnyCanvasScale) {
  SafeAreaInfo::Initialize();
  const Node& safe = *World::Current().LoadSceneNow("UI").Roots().front()->FindChild("safe");
  // The second size has another aspect ratio than the reference, so its canvas scale is not simply
  // that of the first.
  for (const Vec2& size : {Vec2{540, 1080}, Vec2{1440, 3000}}) {
    Show(size, ScreenOrientation::Portrait, 60);
    EXPECT_NEAR(ScreenRect(safe).Max().y, size.y - 60, 0.01F);
  }
}

TEST_F(SafeAreaTest, AWideScreenShowsTheWholeReferenceUntilItIsTurnedBack) {
  LandscapeCanvasScaler::Install(_owner);
  const Node& canvas = *World::Current().LoadSceneNow("UI").Roots().front();
  Show({1920, 1080}, ScreenOrientation::LandscapeLeft);
  // A height of 1920 units on 1080 pixels is a scale of 0.5625; fitting the width of 1080 units
  // would leave just 607.5.
  EXPECT_NEAR(canvas.Size().y, 1920, 0.01F);
  Show({1080, 1080}, ScreenOrientation::Portrait);
  // Back in portrait the width decides again: 1080 pixels for 1080 units is scale 1.
  EXPECT_NEAR(canvas.Size().y, 1080, 0.01F);
}

}  // namespace

}  // namespace hexfold
