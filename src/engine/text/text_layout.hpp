#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/ui/layout.hpp"

namespace hexfold::inline engine {

class Atlas;
struct GlyphRecord;

// Where and how a text is to be set.
struct TextBox {
  // A side of length 0 sets no limit.
  Rect Area;
  float FontSize = 0;
  float MinFontSize = 0;
  Alignment Align = Alignment::Center;
  Alignment VerticalAlign = Alignment::Center;
  bool Wrap = false;

  bool operator==(const TextBox&) const = default;
};

struct PlacedGlyph {
  const GlyphRecord* Glyph = nullptr;
  Vec2 Pen{0};
};

struct TextLayout {
  // The largest size at which the text fits, or the least allowed.
  float FontSize = 0;
  int LineCount = 0;
  // From the last baseline to the top of the first line's capitals, so that a number is centred by its ink.
  Rect Bounds;
  // Without the spaces. They point into the atlas.
  std::vector<PlacedGlyph> Glyphs;
};

// Sets UTF-8 text. Lines end at line feeds and, when wrapping, at spaces; a word is cut only when it is too long for a
// line at the least size.
TextLayout LayOutText(const Atlas& font, std::string_view text, const TextBox& box);

}  // namespace hexfold::inline engine
