#pragma once

#include <filesystem>
#include <vector>

#include "baker/bitmap.hpp"
#include "engine/render/atlas_format.hpp"

namespace hexfold::baker {

struct BakedGlyph {
  GlyphRecord Record;
  Bitmap Picture;
};

struct BakedFont {
  float CapHeight = 0;
  // By code point.
  std::vector<BakedGlyph> Glyphs;
  // One row for each left glyph.
  std::vector<KerningValue> Kerning;
};

// Distance fields of the characters that the game's languages and prices use, as far as the font has them.
BakedFont BakeFont(const std::filesystem::path& file);

}  // namespace hexfold::baker
