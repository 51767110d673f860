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

// A frame's picture as triangles, back to front.
struct DrawList {
  // Keeps the memory.
  void Clear();
  bool LooksLike(const DrawList& other) const;

  Vec2 ScreenSize{0};
  // Scaled time while a material animates, else 0.
  float Time = 0;
  std::vector<Vertex> Vertices;
  std::vector<std::uint32_t> Indices;
  std::vector<Batch> Batches;
};

}  // namespace hexfold::inline engine
