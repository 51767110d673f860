/*
 * Turns a font file into glyph pictures that hold distance fields, together with their metrics and
 * a kerning table. BakeFont opens the font with FreeType, bakes the wanted characters it has in
 * rising order of code point, and passes the finished list to ReadKerning, whose table follows the
 * order of that list. Advances, bounds and the cap height are divided by kPixelsPerEm and so are
 * in ems. A failure in either font library ends the bake with an exception.
 */
#include "baker/glyphs.hpp"

#include <memory>
#include <set>

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>
#include <stb_truetype.h>

namespace hexfold::baker {

namespace {

constexpr auto kPixelsPerEm = static_cast<float>(kGlyphEm);

// The set sorts the characters and drops repeated ones, which gives the glyphs their order by code
// point.
std::set<char32_t> WantedCharacters() {
  const std::u32string_view others =
      U"\u00A0¡£¥©«®°±·»¿×÷–—‘’‚“”„•…−№™←↑→↓∞€₴₹₺₽ʼ"
      U"ÀÁÂÃÄÇÈÉÊÍÑÓÔÕÖÚÜßàáâãäçèéêëíîïñóôõöùúûüłčЄІЇҐєіїґЁё";
  std::set<char32_t> wanted(others.begin(), others.end());
  for (const auto& [first, last] : {std::pair(U' ', U'~'), std::pair(U'А', U'я')}) {
    for (char32_t character = first; character <= last; ++character) wanted.insert(character);
  }
  return wanted;
}

void Check(FT_Error error) {
  if (error != 0) throw std::runtime_error("FreeType failed with error " + std::to_string(error));
}

BakedGlyph BakeGlyph(FT_Face face, char32_t character) {
  Check(FT_Load_Char(face, character, FT_LOAD_NO_HINTING));
  FT_GlyphSlot slot = face->glyph;
  // FreeType gives the advance in 64ths of a pixel, so 1280 means 20 pixels, which are then
  // divided by the pixels in an em.
  BakedGlyph glyph{{.CodePoint = character, .Advance = static_cast<float>(slot->advance.x) / 64 / kPixelsPerEm}};
  // A space has no contours: it keeps its advance and an empty picture.
  if (slot->outline.n_contours == 0) return glyph;

  // The field is made from pixels: from the outline it would have seams where the font's strokes overlap.
  Check(FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL));
  // The slot already holds a bitmap here, so FreeType's bsdf renderer does the work, the one whose
  // spread BakeFont sets.
  Check(FT_Render_Glyph(slot, FT_RENDER_MODE_SDF));
  const FT_Bitmap& field = slot->bitmap;
  Bitmap& picture = glyph.Picture = Bitmap(static_cast<int>(field.width), static_cast<int>(field.rows));
  // FreeType's first row is the top one and Bitmap's is the bottom one, so in a picture 40 high
  // row 0 goes to row 39. Rows in the buffer are pitch bytes apart, which may be more than the
  // width. The distance goes into all four channels.
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x)
      picture.At(x, picture.Height - 1 - y).fill(field.buffer[y * field.pitch + x]);
  }
  // The top is measured from the baseline: with a top of 30 and a height of 40 the lower edge is
  // at -10, below the line.
  const Vec2 corner{slot->bitmap_left, slot->bitmap_top - picture.Height};
  glyph.Record.Bounds =
      Rect::FromCorners(corner / kPixelsPerEm, (corner + Vec2{picture.Width, picture.Height}) / kPixelsPerEm);
  return glyph;
}

// FreeType reads only the old kerning table, which the font does not have.
std::vector<KerningValue> ReadKerning(const std::filesystem::path& file, const std::vector<BakedGlyph>& glyphs) {
  // The font info points into these bytes, so they have to live as long as it is used.
  const std::string bytes = ReadFile(file);
  stbtt_fontinfo font{};
  if (stbtt_InitFont(&font, reinterpret_cast<const unsigned char*>(bytes.data()), 0) == 0) {
    throw std::runtime_error(file.string() + ": expected a TrueType font");
  }
  // Turns font units into kerning steps. If an em had 2000 units and a step were a thousandth of
  // an em, the factor would be 0.5 and -60 units would become -30 steps.
  const float stepsPerUnit = stbtt_ScaleForMappingEmToPixels(&font, 1 / kKerningStep);
  std::vector<KerningValue> kerning;
  for (const BakedGlyph& left : glyphs) {
    for (const BakedGlyph& right : glyphs) {
      const int units = stbtt_GetCodepointKernAdvance(&font, static_cast<int>(left.Record.CodePoint),
                                                      static_cast<int>(right.Record.CodePoint));
      // The pair of glyphs l and r lands at l * count + r, so pairs without kerning must be stored
      // as 0 and not left out.
      kerning.push_back(static_cast<KerningValue>(std::lround(static_cast<float>(units) * stepsPerUnit)));
    }
  }
  return kerning;
}

}  // namespace

BakedFont BakeFont(const std::filesystem::path& file) {
  FT_Library library = nullptr;
  Check(FT_Init_FreeType(&library));
  // Closing the library also frees the face opened from it, so the face needs no owner, even when
  // a later step throws.
  const std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> owner(library, FT_Done_FreeType);
  const auto spread = static_cast<FT_Int>(std::lround(kGlyphSpread * kPixelsPerEm));
  Check(FT_Property_Set(library, "bsdf", "spread", &spread));
  FT_Face face = nullptr;
  Check(FT_New_Face(library, file.c_str(), 0, &face));
  Check(FT_Set_Pixel_Sizes(face, 0, kGlyphEm));

  BakedFont font;
  Check(FT_Load_Char(face, 'H', FT_LOAD_NO_HINTING));
  font.CapHeight = static_cast<float>(face->glyph->metrics.height) / 64 / kPixelsPerEm;
  for (const char32_t character : WantedCharacters()) {
    // Index 0 means that the font lacks the character, which is then left out instead of baked as
    // a placeholder box.
    if (FT_Get_Char_Index(face, character) != 0) font.Glyphs.push_back(BakeGlyph(face, character));
  }
  font.Kerning = ReadKerning(file, font.Glyphs);
  return font;
}

}  // namespace hexfold::baker
