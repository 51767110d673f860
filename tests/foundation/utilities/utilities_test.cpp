/*
 * Pins down the edge cases of small helpers: number parsing and formatting, ids, timers and
 * conversions between screen and world. The first tests call pure functions with tables of inputs.
 * The later ones use the platform fixture, which supplies stored data, spawned nodes and simulated
 * time, so the tests don't wait in real time.
 */
#include <set>

#include <gmock/gmock.h>

#include "foundation/utilities/app_utils.hpp"
#include "foundation/utilities/fps_counter.hpp"
#include "foundation/utilities/idle_timer.hpp"
#include "foundation/utilities/math_helper.hpp"
#include "foundation/utilities/ui_helpers.hpp"
#include "foundation/utilities/uniq_hash.hpp"
#include "support/platform_test.hpp"

namespace hexfold {

namespace {

using UtilitiesTest = PlatformTest;

TEST(UniqHash, IdsAreDistinctAndInRange) {
  std::set<std::uint64_t> ids;
  for (int i = 0; i < 100'000; ++i) ids.insert(UniqHash::Generate());
  EXPECT_EQ(ids.size(), 100'000);
  EXPECT_GE(*ids.begin(), 1);
  EXPECT_LE(*ids.rbegin(), 2'147'483'645);
}

TEST(MathHelper, ReadsWhatItCanOfANumber) {
  using namespace MathHelper;
  // Parsing stops at the first character that doesn't fit and keeps what came before. An unsigned
  // read of a negative number gives 0, and a value too large for int is held at the maximum.
  EXPECT_EQ(StringToUint("12ab"), 12);
  EXPECT_EQ(StringToUint("-12"), 0);
  EXPECT_EQ(StringToInt("  -42abc "), -42);
  EXPECT_EQ(StringToInt("99999999999"), std::numeric_limits<int>::max());
  // A comma counts as the decimal point, apostrophes and spaces are dropped, and decimals after
  // the third are cut, not rounded: 3,14159 gives 3.141 and not 3.142.
  const std::pair<const char*, float> kFloats[] = {
      {"3,14159", 3.141F}, {"1'0 0", 100}, {"+1e2", 100}, {"", 0}, {"nan", 0}};
  for (const auto& [text, value] : kFloats) EXPECT_FLOAT_EQ(StringToFloat(text), value) << text;
  // Groups are counted from the right, so the short one comes first: 12345 by threes is 12 and
  // 345.
  EXPECT_THAT(SplitAndConvertToIntegers("12345", 3), testing::ElementsAre(12, 345));
  EXPECT_THAT(SplitAndConvertToIntegers("", 3), testing::IsEmpty());
}

TEST(MathHelper, ShortensRoundsAndWeighs) {
  using namespace MathHelper;
  // The decimal is cut, not rounded, so 1999 is 1.9k. Only an exact thousand drops it: 1000 is 1k,
  // but 1050 is 1.0k.
  const std::pair<int, const char*> kShort[] = {
      {999, "999"}, {1000, "1k"}, {1050, "1.0k"}, {1999, "1.9k"}, {-2500, "-2.5k"}};
  for (const auto& [number, text] : kShort) EXPECT_EQ(IntToKString(number, '.', 'k'), text);
  // 0.125 times 100 is exactly 12.5, and the half goes to the even 12. Passing ceilf instead takes
  // 12.1 up to 13.
  EXPECT_FLOAT_EQ(RoundToDecimals(0.125F, 2), 0.12F);
  EXPECT_FLOAT_EQ(RoundToDecimals(0.121F, 2, ceilf), 0.13F);
  EXPECT_NEAR(CalculateCoefficient(0.5F, -0.2F), 0.3177F, 1e-4F);
  EXPECT_FLOAT_EQ(CalculateCoefficient(0.1F, -10), 0.00001F);
}

TEST_F(UtilitiesTest, TheDeviceIdIsMadeOnceAndThenKept) {
  _platform.Info.UniqueId.clear();
  const std::string id = AppUtils::GetUniqueDeviceId();
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  // An id that was already stored wins over the one that the platform now offers.
  _platform.Info.UniqueId = "device";
  EXPECT_EQ(AppUtils::GetUniqueDeviceId(), id);
  // A stored id of nothing but white space counts as missing, so the platform's id is used.
  _data.Write("device_id", " \n");
  EXPECT_EQ(AppUtils::GetUniqueDeviceId(), "device");
}

TEST_F(UtilitiesTest, TheIdleTimerReportsOnceAfterTheLastAction) {
  std::string heard;
  IdleTimer timer(1, [&] { heard += "idle "; }, [&] { heard += "action "; });
  timer.Start();
  // The two waits add up to 1.6 seconds, over the limit of 1, but the action between them restarts
  // the count.
  RunSeconds(0.8F);
  timer.NotifyUserAction();
  RunSeconds(0.8F);
  EXPECT_EQ(heard, "action ");
  RunSeconds(3);
  EXPECT_EQ(heard, "action idle ");
}

TEST_F(UtilitiesTest, PositionsGoFromTheWorldToACanvasAndBack) {
  const auto* camera = Spawn(R"({"Camera": {"orthographicSize": 10}})").Find<Camera>();
  const Node& overlay = Spawn(R"({"Canvas": {}, "CanvasScaler": {}})");
  const auto* canvas = overlay.Find<Canvas>();
  const Node& target = Spawn(R"({"position": [2, 5], "children": {"art": {"position": [0.5, 0], "Image": {}}}})");

  const Vec2 onCanvas = UIHelpers::WorldToCanvasAnchoredPosition(&target, canvas, camera).value();
  // The point measured is that of the child image, at x 2 + 0.5 = 2.5. With a half height of 10, y
  // 5 is 5/20 above the middle, which is 0.75 in the viewport. The offsets 270 and 540 are the
  // same quarter of a canvas of 1080 by 2160.
  EXPECT_LT(glm::distance(onCanvas, Vec2{270, 540}), 0.01F);
  EXPECT_LT(glm::distance(*UIHelpers::WorldToViewportPoint(&target, camera), Vec2{0.75F}), 0.001F);
  EXPECT_LT(glm::distance(*UIHelpers::CanvasToWorldPosition(overlay.ToWorld(onCanvas), canvas, camera), {2.5F, 5}),
            0.001F);
  EXPECT_FALSE(UIHelpers::WorldToViewportPoint(&target, nullptr));
}

TEST_F(UtilitiesTest, TheFrameRateForgetsOldFrames) {
  const auto& counter = Node::Create("fps").Add<FPSCounterIMGUI>();
  // Fifty frames of 0.05 seconds are 20 a second. After 100 faster frames they must no longer
  // count, or the average would stay well below 60.
  for (int frame = 0; frame < 50; ++frame) _engine.Step(0.05F);
  EXPECT_EQ(counter.Text(), "FPS: 20");
  RunFrames(100);
  EXPECT_EQ(counter.Text(), "FPS: 60");
}

}  // namespace

}  // namespace hexfold
