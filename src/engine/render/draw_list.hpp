#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/render/material.hpp"

namespace hexfold::inline engine {

// How the common shader turns a texel into paint: it scales and shifts every channel, clamps, and drains the colour.
// The defaults leave a sprite as it is; a steep ramp turns a glyph's distance field into a sharp edge. This is what
// lets pictures, text and grey things share a draw call.
struct Tone {
  float Gain = 1;
  float Bias = 0;
  float Grayscale = 0;
};

struct Vertex {
  // Screen pixels.
  Vec2 Position;
  Vec2 Uv;
  // The sprite's or glyph's part of the atlas.
  Rect Region;
  Tone Shade;
  // Premultiplied.
  Pixel Tint;
};

// One draw call.
struct Batch {
  // None for the common shader.
  MaterialPtr Custom;
  std::uint64_t Fingerprint = 0;
  // Atlas pixels copied as they are, with no tint and no blending.
  bool IsOpaque = false;
  int IndexCount = 0;
};

// A run of triangles that was added in one go: a sprite, a glyph, a slice, a mesh.
struct Shape {
  bool Touches(const Rect& area) const {
    return Max.x >= area.X && Max.y >= area.Y && Min.x <= area.X + area.Width && Min.y <= area.Y + area.Height;
  }

  // Its bounds on the screen.
  Vec2 Min, Max;
  // Equal for shapes that draw alike.
  std::uint64_t Hash = 0;
  int IndexCount = 0;
};

// The order in which values are mixed in matters.
constexpr std::uint64_t MixHash(std::uint64_t hash, std::uint64_t value) {
  const std::uint64_t product = (hash ^ value) * 0x9E3779B97F4A7C15U;
  return product ^ product >> 32U;
}

// A frame's picture as triangles, back to front.
struct DrawList {
  // Keeps the memory.
  void Clear();
  // Gives the indices and batches of only those shapes that touch the area.
  void Select(const Rect& area, std::vector<std::uint32_t>& indices, std::vector<Batch>& batches) const;

  Vec2 ScreenSize{0};
  // Scaled time while a material animates, else 0.
  float Time = 0;
  std::vector<Vertex> Vertices;
  std::vector<std::uint32_t> Indices;
  std::vector<Batch> Batches;
  std::vector<Shape> Shapes;
};

}  // namespace hexfold::inline engine
