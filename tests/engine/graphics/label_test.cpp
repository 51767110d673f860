/*
 * Tests text layout by itself, then labels in a scene, where a label's size moves its row and the
 * rendered pixels show its position and sharpness.
 */
#include "engine/graphics/label.hpp"

#include "engine/render/atlas.hpp"
#include "support/picture_test.hpp"

namespace hexfold {
namespace {

using LabelTest = PictureTest;

TEST_F(LabelTest, TextWrapsAndShrinksToStayInItsBox) {
  // Text starts at size 40 and may shrink to 20. "Congratulations" gets onto one line of 220 by
  // shrinking, but is too wide for 100 even at 20 and is cut in two. The empty line between two
  // line feeds counts as a line.
  const struct {
    const char* What;
    const char* Text;
    Vec2 Room;
    bool Wrap;
    int Lines;
    bool Shrinks;
  } kCases[] = {
      {"fits", "Play", {200, 50}, false, 1, false},
      {"too wide", "Level complete", {200, 50}, false, 1, true},
      {"wraps at a space", "Рівень пройдено", {220, 200}, true, 2, false},
      {"too tall once wrapped", "Level complete", {200, 65}, true, 2, true},
      {"a long word shrinks before it is cut", "Congratulations", {220, 200}, true, 1, true},
      {"a word too long at any size is cut", "Congratulations", {100, 200}, true, 2, true},
      {"line feeds", "a\n\nb", {200, 200}, false, 3, false},
  };
  for (const auto& [what, text, room, wrap, lines, shrinks] : kCases) {
    SCOPED_TRACE(what);
    const TextLayout layout = LayOutText(
        *Atlas::Shared(), text, {.Area = {0, 0, room.x, room.y}, .FontSize = 40, .MinFontSize = 20, .Wrap = wrap});
    EXPECT_EQ(layout.LineCount, lines);
    EXPECT_EQ(layout.FontSize < 40, shrinks);
    EXPECT_TRUE(layout.Bounds.Width <= room.x && layout.Bounds.Height <= room.y);
  }
}

TEST_F(LabelTest, TheFontHasBothLanguagesAndKerningAndSurvivesBadText) {
  const auto font = Atlas::Shared();
  for (const char32_t character : std::u32string_view(U"AzҐґЄєІіЇїЯь’«»—×₴€£$…")) {
    // A character the font lacks gets another glyph, so comparing the code point shows that this
    // one is really there.
    EXPECT_EQ(font->FindGlyph(character).CodePoint, character);
  }
  EXPECT_LT(font->Kerning(font->FindGlyph('A'), font->FindGlyph('V')), 0);

  std::u32string drawn;
  // A stray byte gives one question mark, and so do a character without a glyph and a sequence cut
  // off at the end. The lead byte before 'x' must not swallow the 'x'.
  for (const auto& placed : LayOutText(*font, "\x80ї\xFF\xD1x日\xE2\x82", {.FontSize = 1, .MinFontSize = 1}).Glyphs) {
    drawn += placed.Glyph->CodePoint;
  }
  EXPECT_EQ(drawn, U"?ї??x??");
}

TEST_F(LabelTest, AFittedLabelPushesItsRowApart) {
  Node& row = Show(R"({"LayoutGroup": {"fitContent": true}, "children": {
    "label": {"size": [0, 60], "Label": {"text": "1", "fitWidth": true, "maxWidth": 200}}}})");
  auto& label = *row.FindInChildren<Label>();
  RunFrames(1);
  const float narrow = row.Size().x;
  label.SetText("1,250");
  RunFrames(1);
  EXPECT_GT(row.Size().x, narrow * 3);
  // Still at full size, so the row has grown with the text and the text has not shrunk.
  EXPECT_EQ(label.Layout().FontSize, 48);

  label.SetText("1,250,000,000");
  RunFrames(1);
  EXPECT_LE(row.Size().x, 200);
}

TEST_F(LabelTest, TextIsCentredByItsInkAndSharpAtAnyScale) {
  Node& node = Show(R"({"Label": {"text": "I"}})");
  for (const float scale : {1.0F, 8.0F}) {
    node.SetScale(scale);
    Shoot();
    int blurred = 0;
    int inkBalance = 0;
    for (int i = -kSide / 2; i < kSide / 2; ++i) {
      // Across the middle of the "I" only its two edges may be neither black nor white, even at
      // eight times the size.
      blurred += static_cast<int>(!AreNear(At(i, 0), kWhite) && !AreNear(At(i, 0), kBlack));
      // Lit pixels on one side of the centre count down and those on the other count up, so
      // centred ink ends near 0.
      inkBalance += (i < 0 ? -1 : 1) * static_cast<int>(At(0, i).R > 127);
    }
    EXPECT_TRUE(IsNear(At(0, 0), kWhite));
    EXPECT_LE(blurred, 2);
    EXPECT_LE(std::abs(inkBalance), 2);
  }
}

}  // namespace
}  // namespace hexfold
