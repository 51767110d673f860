/*
 * Parses a size such as "540x1080" strictly, with nothing allowed after the height.
 */
#include "engine/space/screen.hpp"

#include <charconv>

namespace hexfold::inline engine {

std::optional<Vec2> ParseScreenSize(std::string_view text) {
  constexpr int kLongestSide = 8192;
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  int width = 0;
  int height = 0;
  const char* const cross = std::from_chars(begin, end, width).ptr;
  if (cross == end || *cross != 'x' || std::from_chars(cross + 1, end, height).ptr != end) return std::nullopt;
  // Also turns away "540x" and numbers too big for an int, for which `from_chars` leaves the side
  // at 0.
  if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) return std::nullopt;
  return Vec2{width, height};
}

}  // namespace hexfold::inline engine
