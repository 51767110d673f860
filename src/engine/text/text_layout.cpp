/*
 * Breaks text into lines, finds a font size at which it fits its box and places the glyphs that
 * have ink. LayOutText decodes the text once and breaks it afresh for each size it tries, because
 * the line limit in em grows as the size shrinks. Measuring, breaking and placing all go through
 * WalkLine, so they agree on kerning and advances.
 */
#include "engine/text/text_layout.hpp"

#include <limits>
#include <string>

#include "engine/base/unicode.hpp"
#include "engine/render/atlas.hpp"

namespace hexfold::inline engine {

namespace {

constexpr float kLineHeight = 1.25F;
constexpr float kShrinkStep = 0.96F;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// Calls `visit(glyph, pen)` along one line and returns its width, all in em.
template <class Visit>
float WalkLine(const Atlas& font, std::u32string_view line, Visit visit) {
  float pen = 0;
  const GlyphRecord* previous = nullptr;
  for (const char32_t codePoint : line) {
    const GlyphRecord& glyph = font.FindGlyph(codePoint);
    // Kerning comes before the visit: after an advance of 0.6 with a kerning of -0.05, the second
    // glyph stands at 0.55.
    if (previous != nullptr) pen += font.Kerning(*previous, glyph);
    visit(glyph, pen);
    pen += glyph.Advance;
    previous = &glyph;
  }
  return pen;
}

float WidthOfLine(const Atlas& font, std::u32string_view line) {
  return WalkLine(font, line, [](const GlyphRecord&, float) {});
}

// How much of a paragraph goes on its first line.
std::size_t FirstLineLength(const Atlas& font, std::u32string_view paragraph, float limit, bool mayCutWords) {
  std::size_t fitting = 0;
  WalkLine(font, paragraph, [&](const GlyphRecord& glyph, float pen) { fitting += pen + glyph.Advance <= limit; });
  if (fitting == paragraph.size()) return fitting;
  // The search takes in the first character that does not fit, so a space just past the limit
  // still ends a full line.
  if (const auto space = paragraph.rfind(U' ', fitting); space != std::u32string_view::npos) return space;
  // Taking at least one character keeps BreakIntoLines from looping forever. An uncut word
  // overhangs the limit instead, which makes LayOutText try a smaller size.
  return mayCutWords ? std::max<std::size_t>(fitting, 1) : std::min(paragraph.find(U' '), paragraph.size());
}

// The lines are views into the decoded text, which must outlive them.
struct BrokenText {
  std::vector<std::u32string_view> Lines;
  // In em.
  Vec2 Size{0};
};

BrokenText BreakIntoLines(const Atlas& font, std::u32string_view text, float limit, bool mayCutWords) {
  BrokenText broken;
  while (!text.empty()) {
    const auto line = text.substr(0, FirstLineLength(font, text.substr(0, text.find(U'\n')), limit, mayCutWords));
    broken.Lines.push_back(line);
    broken.Size.x = std::max(broken.Size.x, WidthOfLine(font, line));
    text.remove_prefix(line.size());
    if (text.starts_with(U' ') || text.starts_with(U'\n')) text.remove_prefix(1);
  }
  broken.Size.y = font.Header().CapHeight + kLineHeight * (static_cast<float>(broken.Lines.size()) - 1);
  return broken;
}

float ShareBefore(Alignment alignment) {
  if (alignment == Alignment::Center) return 0.5F;
  return alignment == Alignment::Start ? 0 : 1;
}

}  // namespace

TextLayout LayOutText(const Atlas& font, std::string_view text, const TextBox& box) {
  const std::u32string decoded = DecodeUtf8(text);
  if (decoded.empty()) return {.FontSize = box.FontSize};

  const auto roomIn = [](float length) { return length > 0 ? length + 0.01F : kUnlimited; };
  const Vec2 room{roomIn(box.Area.Width), roomIn(box.Area.Height)};
  float size = box.FontSize;
  BrokenText broken;
  while (true) {
    // The least size is accepted even if the text overflows, and only there may words be cut.
    const bool isLeast = size <= box.MinFontSize;
    broken = BreakIntoLines(font, decoded, box.Wrap ? room.x / size : kUnlimited, isLeast);
    if (isLeast || (broken.Size.x * size <= room.x && broken.Size.y * size <= room.y)) break;
    size = std::max(size * kShrinkStep, box.MinFontSize);
  }

  const Vec2 extent = broken.Size * size;
  // Since y points up, a start alignment puts all the spare height below the text. In an area of
  // width 0, centred text 6 wide starts 3 to the left.
  const Vec2 share{ShareBefore(box.Align), 1 - ShareBefore(box.VerticalAlign)};
  const Vec2 corner = box.Area.Min() + (box.Area.Size() - extent) * share;
  TextLayout layout{size, static_cast<int>(broken.Lines.size()), Rect::FromCorners(corner, corner + extent)};
  float baseline = layout.Bounds.Max().y - font.Header().CapHeight * size;
  for (const std::u32string_view line : broken.Lines) {
    const float left = corner.x + (extent.x - WidthOfLine(font, line) * size) * share.x;
    WalkLine(font, line, [&](const GlyphRecord& glyph, float pen) {
      if (glyph.Bounds.Width > 0) layout.Glyphs.push_back({&glyph, {left + pen * size, baseline}});
    });
    baseline -= kLineHeight * size;
  }
  return layout;
}

}  // namespace hexfold::inline engine
