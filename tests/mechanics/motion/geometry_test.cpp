/*
 * Checks the geometry behind arrows on hexagonal tiles with small, hand-computable inputs. The
 * mask tests blur byte grids and bake tiles into an opacity image, then sample single pixels. The
 * trail tests turn a ring of cells into segments and evaluate points along it, where distance
 * wraps round the ring and opacity drops at gaps.
 */
#include <gmock/gmock.h>

#include "board/model/board_model.hpp"
#include "mechanics/conveyors/trail_path.hpp"
#include "mechanics/gravity/arrow_mask.hpp"

namespace hexfold::mechanics {
namespace {

using testing::ElementsAre;

constexpr float kRingStep = board::BoardModel::HexHeight;

TEST(ArrowMaskTest, TheBlurTakesTheTruncatedMeanOfWhatLiesInsideTheBorders) {
  std::vector<std::uint8_t> row{90, 0, 0, 0, 11};
  BoxBlur(row, 5, 1, 1);
  // Only pixels inside the row count towards the mean: the ends divide by two, 90/2 = 45 and 11/2
  // = 5, and the inner ones by three, 11/3 = 3.
  EXPECT_THAT(row, ElementsAre(45, 30, 0, 3, 5));

  std::vector<std::uint8_t> block{0, 0, 0, 0, 0, 120};
  BoxBlur(block, 2, 3, 1);
  EXPECT_THAT(block, ElementsAre(0, 0, 20, 20, 30, 30));
  // The largest radius covers the whole block, so each pixel becomes 100/6, truncated to 16.
  // Adding such a radius to a coordinate unclamped would overflow.
  BoxBlur(block, 2, 3, std::numeric_limits<int>::max());
  EXPECT_THAT(block, testing::Each(16));
}

TEST(ArrowMaskTest, TilesStayOpaqueAndTheFeatherGrowsOutwards) {
  // One pixel to a unit. The second tile lies outside the view.
  const Rect view{0, 0, 99, 99};
  const std::vector<Vec2> tiles{{30, 60}, {-500, 900}};
  const auto at = [](const ArrowMask& mask, int x, int y) { return mask.Values[y * mask.Side + x]; };

  const ArrowMask hard = ArrowMask::Bake(tiles, 10.5F, view, 100, 0);
  // The hexagon has its corners left and right. It reaches 10.5 sideways, so column 40 is in and
  // 41 out, but only 10.5 * 0.866 = 9.09 up and down, so row 69 is in and 70 out. Pixel (38, 68)
  // falls outside the slanted edge.
  EXPECT_THAT((std::array{at(hard, 40, 60), at(hard, 41, 60), at(hard, 30, 69), at(hard, 30, 70), at(hard, 38, 68)}),
              ElementsAre(255, 0, 255, 0, 0));
  // The rectangle is given in fractions of the view and may reach past it. The tile ends at column
  // 40, so nothing shows from 0.42 on.
  EXPECT_TRUE(hard.ShowsAnythingIn({-1, -1, 1.25F, 1.6F}));
  EXPECT_FALSE(hard.ShowsAnythingIn({0.42F, 0, 5, 5}));

  const ArrowMask soft = ArrowMask::Bake(tiles, 10.5F, view, 100, 2);
  EXPECT_EQ(at(soft, 30, 69), 255);
  EXPECT_LT(at(soft, 30, 70), 255);
  EXPECT_GT(at(soft, 30, 70), at(soft, 30, 73));
  EXPECT_GT(at(soft, 30, 73), 0);
  EXPECT_EQ(at(soft, 30, 76), 0);

  // A requested side of 8 is raised to 16, so index with Side and not with the number passed in.
  EXPECT_EQ(ArrowMask::Bake(tiles, 10, view, 8, 2).Side, 16);
}

TEST(TrailPathTest, ClosesTheRingInTheDirectionOfTheTurn) {
  const auto startsOf = [](const std::vector<OffsetCoord>& ring, int direction) {
    std::vector<OffsetCoord> starts;
    if (const auto path = BuildTrailPath(ring, direction)) {
      for (const TrailSegment& segment : path->Segments) starts.push_back(segment.From);
    }
    return starts;
  };
  const OffsetCoord a{0, 0};
  const OffsetCoord b{0, 1};
  const OffsetCoord c{1, 1};
  EXPECT_THAT(startsOf({a, b, c}, 1), ElementsAre(a, b, c));
  EXPECT_THAT(startsOf({a, b, c}, -1), ElementsAre(c, b, a));
  // Repeated cells are dropped, also a last cell that equals the first. With {a, a} a single cell
  // is left, which makes no path.
  EXPECT_THAT(startsOf({a, b, b, c, a}, 1), ElementsAre(a, b, c));
  EXPECT_THAT(startsOf({a, a}, 1), testing::IsEmpty());
}

TEST(TrailPathTest, ArrowsFadeOutBeforeAGapAndComeBackFacingTheNextStep) {
  // Two steps down a column, and a gap back to its top.
  const TrailPath path = BuildTrailPath({{0, 0}, {0, 1}, {0, 2}}, 1).value();
  ASSERT_FLOAT_EQ(path.RefStep, kRingStep);
  // The gap is two steps long, so a lap is four: 4.25 wraps to 0.25 and -3 to 1. Step 3 is the
  // middle of the gap, where alpha is 0. The fade spans half a step and is smoothed: at 1.875 the
  // gap is 0.125 away, a quarter of the fade, and 0.25 * 0.25 * (3 - 0.5) = 0.15625.
  const struct {
    float Steps, Row, Alpha;
  } cases[] = {{0.25F, 0.25F, 0.5F}, {1, 1, 1}, {1.875F, 1.875F, 0.15625F}, {3, 1, 0},
               {4.25F, 0.25F, 0.5F}, {-3, 1, 1}};
  for (const auto& [steps, row, alpha] : cases) {
    SCOPED_TRACE(steps);
    const TrailPoint point = EvaluateTrail(path, steps * kRingStep, kRingStep / 2);
    EXPECT_NEAR(point.Position.y, -row * kRingStep, 0.01F);
    EXPECT_NEAR(point.Alpha, alpha, 0.001F);
    // The heading stays that of the next real step, even inside the gap, which itself leads the
    // opposite way.
    EXPECT_NEAR(point.Segment.Heading, -180, 0.01F);
  }
}

}  // namespace
}  // namespace hexfold::mechanics
