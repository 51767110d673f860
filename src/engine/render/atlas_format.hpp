#pragma once

// What tools/baker writes and the game reads. Every sprite and glyph lies in one atlas, so that a whole screen can be
// one draw call. The files are raw, bottom row first, and are made on the machine that builds the game.
//
//   atlas.index      AtlasHeader, the SpriteRecords, the GlyphRecords by code point, a GlyphCount² table of kerning
//   atlas_full.rgba  premultiplied, one pixel to a reference unit; a glyph holds its distance field in every channel
//   atlas_half.rgba  the same at half the width and height
//   app_icon.rgba    the window's icon: square, straight alpha, top row first

#include <array>
#include <cstdint>

#include "engine/base/math.hpp"

namespace hexfold::inline engine {

constexpr int kAppIconSize = 256;

// The pixels to an em in the full atlas.
constexpr int kGlyphEm = 96;
// How far from a glyph's edge its field reaches, in em. The field is 0 that far outside, 0.5 on the edge.
constexpr float kGlyphSpread = 1.0F / 6;
// Kerning is stored in whole steps of this many em.
constexpr float kKerningStep = 1.0F / 2000;
using KerningValue = std::int16_t;

struct AtlasHeader {
  int Width = 0, Height = 0;
  int SpriteCount = 0, GlyphCount = 0;
  // In em.
  float CapHeight = 0;
};

struct SpriteRecord {
  std::array<char, 48> Name{};
  // In the atlas's texture coordinates.
  Rect Region;
  // In reference units, as are the nine-slice borders: left and bottom, right and top.
  Vec2 Size{0}, SliceMin{0}, SliceMax{0};
  // A convex outline around all that shows, in fractions of the sprite: clear corners cost as much to fill as paint.
  std::array<Vec2, 8> Hull{};
  int HullCount = 0;
  int IsOpaque = 0;
};

struct GlyphRecord {
  char32_t CodePoint = 0;
  // In em, as is the field's rectangle, which is measured from the pen on the baseline and is empty for a space.
  float Advance = 0;
  Rect Bounds;
  Rect Region;
};

}  // namespace hexfold::inline engine
