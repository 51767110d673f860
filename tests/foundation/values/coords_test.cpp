/*
 * Checks hex tile coordinates by converting offset tiles to cube form, stepping to neighbours and
 * converting back.
 */
#include "foundation/values/coords.hpp"

#include <gtest/gtest.h>

namespace hexfold {

namespace {

TEST(Coords, NeighboursGoRoundInDirectionOrderFromEvenOddAndNegativeColumns) {
  // Even columns sit half a tile off from odd ones, so direction 0 leads from (0, 0) to (1, 1) but
  // from (1, 0) to (2, 0). Column -3 must count as odd although its remainder by 2 is negative.
  const std::pair<OffsetCoord, std::array<OffsetCoord, 6>> kCases[] = {
      {{0, 0}, {{{1, 1}, {1, 0}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}}}},
      {{1, 0}, {{{2, 0}, {2, -1}, {1, -1}, {0, -1}, {0, 0}, {1, 1}}}},
      {{-3, 2}, {{{-2, 2}, {-2, 1}, {-3, 1}, {-4, 1}, {-4, 2}, {-3, 3}}}},
  };
  for (const auto& [tile, expected] : kCases) {
    const CubeCoord centre = tile.ToCubeEvenQ();
    for (int direction = 0; const CubeCoord neighbor : centre.GetNeighbors()) {
      EXPECT_EQ(neighbor.ToOffsetEvenQ(), expected.at(static_cast<std::size_t>(direction))) << ToString(tile);
      EXPECT_EQ(CubeCoord::GetDirectionIndex(neighbor - centre), direction++);
    }
  }
}

TEST(Coords, DistanceCountsStepsAndBadTriplesAreRefused) {
  EXPECT_EQ(CubeCoord().Distance({2, -1, -1}), 2);
  // Two steps away is no neighbour, so there is no direction. A triple must also sum to zero,
  // which 1, 1, 1 does not.
  EXPECT_EQ(CubeCoord::GetDirectionIndex({2, -2, 0}), -1);
  EXPECT_THROW(CubeCoord(1, 1, 1), std::invalid_argument);
}

}  // namespace

}  // namespace hexfold
