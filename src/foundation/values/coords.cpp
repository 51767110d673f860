/*
 * Converts tile addresses between columns with rows and three axes, and computes steps and
 * distances on the axes. Both conversions use the same row shift, which makes them exact inverses.
 * Content is read as a column and a row within fixed limits.
 */
#include "foundation/values/coords.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/base/format.hpp"

namespace hexfold::inline foundation {

namespace {

// Columns 0, 1, 2 and 3 give 0, 1, 1 and 2. Adding the odd bit first makes the sum even, so the
// division is exact for negative columns too: -1 gives 0.
int RowShift(int col) { return (col + (col & 1)) / 2; }

}  // namespace

// The order fixes the direction numbers. Opposite steps stand three places apart, as 0 and 3 do.
const std::array<CubeCoord, 6> CubeCoord::Directions = {
    {{1, -1, 0}, {1, 0, -1}, {0, 1, -1}, {-1, 1, 0}, {-1, 0, 1}, {0, -1, 1}}};

// Column 3, row 4 has a shift of 2, which gives (3, -5, 2); the way back adds 2 to z and finds row
// 4 again.
CubeCoord OffsetCoord::ToCubeEvenQ() const {
  const int z = Row - RowShift(Col);
  return {Col, -Col - z, z};
}

CubeCoord::CubeCoord(int cubeX, int cubeY, int cubeZ) : x(cubeX), y(cubeY), z(cubeZ) {
  if (x + y + z != 0) throw std::invalid_argument("Invalid cube coord: x + y + z must equal 0");
}

OffsetCoord CubeCoord::ToOffsetEvenQ() const { return {x, z + RowShift(x)}; }

int CubeCoord::Distance(CubeCoord other) const {
  const CubeCoord delta = *this - other;
  // A step changes two axes by one each, so the sum counts it twice: from (0, 0, 0) to (3, -5, 2)
  // is 10 / 2 = 5 steps.
  return (std::abs(delta.x) + std::abs(delta.y) + std::abs(delta.z)) / 2;
}

int CubeCoord::GetDirectionIndex(CubeCoord delta) {
  const auto* found = std::ranges::find(Directions, delta);
  return found == Directions.end() ? -1 : static_cast<int>(found - Directions.begin());
}

CubeCoord CubeCoord::Neighbor(int direction) const {
  // Throws std::out_of_range for a number outside 0 to 5, including the -1 of GetDirectionIndex,
  // which the cast makes huge.
  return *this + Directions.at(static_cast<std::size_t>(direction));
}

std::array<CubeCoord, 6> CubeCoord::GetNeighbors() const {
  std::array<CubeCoord, 6> neighbors;
  std::ranges::transform(Directions, neighbors.begin(), [this](CubeCoord step) { return *this + step; });
  return neighbors;
}

std::string ToString(OffsetCoord coord) { return Format("Offset({0},{1})", coord.Col, coord.Row); }

std::string ToString(CubeCoord coord) { return Format("Cube({0},{1},{2})", coord.x, coord.y, coord.z); }

void ReadContent(const ContentValue& source, OffsetCoord& coord) {
  // Far beyond any board, and small enough that no arithmetic on coordinates overflows.
  constexpr int kLimit = 10'000;
  const auto items = source.Items(2);
  coord.Col = static_cast<int>(items[0].AsInteger(-kLimit, kLimit));
  coord.Row = static_cast<int>(items[1].AsInteger(-kLimit, kLimit));
}

}  // namespace hexfold::inline foundation
