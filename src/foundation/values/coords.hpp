#pragma once

// The two addresses of a flat-top hexagonal tile. Boards, levels and events use columns and rows; neighbours,
// directions and distances are computed on three axes.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/content/content_value.hpp"

namespace hexfold::inline foundation {

struct CubeCoord;

// Rows grow downwards, and odd columns stand half a row higher than even ones. `[col, row]` in content.
struct OffsetCoord {
  int Col = 0;
  int Row = 0;

  CubeCoord ToCubeEvenQ() const;
  auto operator<=>(const OffsetCoord&) const = default;
};

// The three axes always sum to 0.
struct CubeCoord {
  // By direction number: lower right, upper right, up, upper left, lower left, down.
  static const std::array<CubeCoord, 6> Directions;

  CubeCoord() = default;
  // Throws std::invalid_argument for a triple that does not sum to 0.
  CubeCoord(int x, int y, int z);
  static CubeCoord FromOffsetEvenQ(OffsetCoord offset) { return offset.ToCubeEvenQ(); }

  OffsetCoord ToOffsetEvenQ() const;
  int Distance(CubeCoord other) const;
  // -1 when `delta` is not one of the six unit steps.
  static int GetDirectionIndex(CubeCoord delta);
  CubeCoord Neighbor(int direction) const;
  std::array<CubeCoord, 6> GetNeighbors() const;

  CubeCoord operator+(CubeCoord other) const { return {x + other.x, y + other.y, z + other.z}; }
  CubeCoord operator-(CubeCoord other) const { return {x - other.x, y - other.y, z - other.z}; }
  auto operator<=>(const CubeCoord&) const = default;

  int x = 0;
  int y = 0;
  int z = 0;
};

std::string ToString(OffsetCoord coord);
std::string ToString(CubeCoord coord);
void ReadContent(const ContentValue& source, OffsetCoord& coord);

}  // namespace hexfold::inline foundation

template <>
struct std::hash<hexfold::OffsetCoord> {
  std::size_t operator()(hexfold::OffsetCoord coord) const noexcept {
    return static_cast<std::size_t>(std::int64_t{coord.Col} * 65'599 + coord.Row);
  }
};

template <>
struct std::hash<hexfold::CubeCoord> {
  std::size_t operator()(hexfold::CubeCoord coord) const noexcept {
    return std::hash<hexfold::OffsetCoord>{}({coord.x, coord.z});
  }
};
