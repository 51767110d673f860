#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.hpp"

namespace hexfold::inline engine {

// A picture cut into small squares, each known by a hash of the shapes that touch it. Two grids tell where their
// pictures differ, which is all that needs to be drawn again.
class PictureGrid {
 public:
  void Read(const DrawList& list);

  // At most that many rectangles, in whole screen pixels and one above the other, that cover every difference.
  std::vector<Rect> DifferencesFrom(const PictureGrid& other, int mostAreas) const;
  bool operator==(const PictureGrid&) const = default;

 private:
  // The span of the squares that differ, for each row that has any.
  std::vector<Rect> DifferingRows(const PictureGrid& other) const;

  Vec2 _screenSize{0};
  int _columns = 0;
  // Row by row, from the bottom.
  std::vector<std::uint64_t> _hashes;
};

}  // namespace hexfold::inline engine
