/*
 * Finds the parts of the screen where two draw lists differ, without looking at pixels. `Read`
 * folds each shape's hash into the squares that its bounds touch. `DifferencesFrom` then takes one
 * span of differing squares for each row and joins neighbouring spans until few enough are left.
 * The rows run from the bottom up and only neighbours are joined, so the rectangles stay stacked
 * and never overlap.
 */
#include "engine/render/picture_grid.hpp"

#include <utility>

#include <glm/common.hpp>

namespace hexfold::inline engine {

namespace {

constexpr float kSquareSide = 32;

Rect Enclosing(const Rect& a, const Rect& b) {
  return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

float AreaAddedByJoining(const Rect& a, const Rect& b) {
  const Rect joined = Enclosing(a, b);
  return joined.Width * joined.Height - a.Width * a.Height - b.Width * b.Height;
}

// Joins the neighbours that add the least area, for as long as there are too many or it adds none.
void JoinNeighbours(std::vector<Rect>& areas, int most) {
  while (areas.size() > 1) {
    auto cheapest = areas.begin();
    float leastAdded = std::numeric_limits<float>::max();
    for (auto area = areas.begin(); area + 1 != areas.end(); ++area) {
      // Two touching rows of equal span add 0 and are joined even below the limit. Squares at x 0
      // to 64 in one row and 64 to 128 in the next add 128 * 64 - 2 * 64 * 32 = 4096.
      if (const float added = AreaAddedByJoining(area[0], area[1]); added < leastAdded) {
        leastAdded = added;
        cheapest = area;
      }
    }
    if (leastAdded > 0 && std::cmp_less_equal(areas.size(), most)) return;
    cheapest[0] = Enclosing(cheapest[0], cheapest[1]);
    areas.erase(cheapest + 1);
  }
}

}  // namespace

void PictureGrid::Read(const DrawList& list) {
  _screenSize = list.ScreenSize;
  // The extra square takes in the far edge. A width of 1280 gives 41 columns, and a shape that
  // reaches x = 1280 ends in column 40.
  const glm::ivec2 squares = glm::ivec2(_screenSize / kSquareSide) + 1;
  _columns = squares.x;
  _hashes.assign(static_cast<std::size_t>(squares.x) * squares.y, 0);

  const Rect screen = Rect::FromCorners(Vec2{0}, _screenSize);
  for (const Shape& shape : list.Shapes) {
    // Division truncates towards zero, so without this test a shape that ends at x = -10 would
    // count in column 0.
    if (!shape.Touches(screen)) continue;
    const glm::ivec2 first = glm::max(shape.Min, Vec2{0}) / kSquareSide;
    const glm::ivec2 last = glm::min(shape.Max, _screenSize) / kSquareSide;
    for (std::ptrdiff_t row = first.y; row <= last.y; ++row) {
      const auto hashes = _hashes.begin() + row * _columns;
      for (int column = first.x; column <= last.x; ++column) hashes[column] = MixHash(hashes[column], shape.Hash);
    }
  }
}

std::vector<Rect> PictureGrid::DifferencesFrom(const PictureGrid& other, int mostAreas) const {
  // Grids of different sizes cannot be compared square by square. This also makes the first
  // comparison with a grid never read cover the whole screen.
  if (_screenSize != other._screenSize) return {Rect::FromCorners(Vec2{0}, _screenSize)};
  std::vector<Rect> areas = DifferingRows(other);
  JoinNeighbours(areas, mostAreas);
  return areas;
}

std::vector<Rect> PictureGrid::DifferingRows(const PictureGrid& other) const {
  std::vector<Rect> rows;
  for (int row = 0; std::cmp_less(row * _columns, _hashes.size()); ++row) {
    const auto isSame = [&](int column) {
      const int square = row * _columns + column;
      return _hashes[square] == other._hashes[square];
    };
    // Only the ends are trimmed, so equal squares in between are included: differences in columns
    // 2 and 5 give x from 64 to 192.
    int first = 0;
    int end = _columns;
    while (first < end && isSame(first)) ++first;
    while (first < end && isSame(end - 1)) --end;
    if (first < end)
      rows.push_back(Rect::FromCorners(Vec2{first, row} * kSquareSide, Vec2{end, row + 1} * kSquareSide));
  }
  return rows;
}

}  // namespace hexfold::inline engine
