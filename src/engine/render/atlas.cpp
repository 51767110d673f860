/*
 * Loads the baked index and answers look-ups in it. Load takes the header, sprites, glyphs and
 * kerning from one shrinking view, in the order they lie in the file, with the header's counts
 * giving the lengths. FindSprite scans by name, FindGlyph searches by code point and so needs
 * sorted glyphs, and Kerning needs references that came from this same atlas.
 */
#include "engine/render/atlas.hpp"

#include <algorithm>

#include "engine/base/format.hpp"
#include "engine/content/read.hpp"

namespace hexfold::inline engine {

namespace {

template <class Record>
std::vector<Record> TakeRecords(std::string_view& bytes, std::int64_t count) {
  const auto length = static_cast<std::size_t>(count);
  // Dividing the bytes left avoids the overflow that multiplying a huge count could cause. Zero is
  // refused too, so every table has a first record.
  if (count <= 0 || length > bytes.size() / sizeof(Record)) throw ContentError("atlas.index: the file is damaged");
  std::vector<Record> records(length);
  bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(records.data()), length * sizeof(Record)));
  return records;
}

}  // namespace

std::shared_ptr<const Atlas> Atlas::Shared() { return LoadAsset<Atlas>("atlas"); }

std::shared_ptr<Atlas> Atlas::Load(std::string_view address) {
  const ContentLibrary& library = ContentLibrary::Current();
  const std::string file = library.ReadBytes(library.Resolve(address, ".index"));
  std::string_view bytes = file;

  auto atlas = std::make_shared<Atlas>();
  const AtlasHeader header = atlas->_header = TakeRecords<AtlasHeader>(bytes, 1).front();
  atlas->_sprites = TakeRecords<SpriteRecord>(bytes, header.SpriteCount);
  atlas->_glyphs = TakeRecords<GlyphRecord>(bytes, header.GlyphCount);
  // Widened before multiplying: 50000 glyphs make 2.5 billion pairs, more than an int holds.
  atlas->_kerning = TakeRecords<KerningValue>(bytes, std::int64_t{header.GlyphCount} * header.GlyphCount);
  return atlas;
}

const SpriteRecord& Atlas::FindSprite(std::string_view name) const {
  // The stored name is compared up to its terminating zero, not over all 48 characters.
  const auto found = std::ranges::find_if(_sprites, [name](const auto& sprite) { return sprite.Name.data() == name; });
  if (found == _sprites.end()) throw ContentError(Format("The sprite '{0}' is not baked: build the game again.", name));
  return *found;
}

const GlyphRecord& Atlas::FindGlyph(char32_t codePoint) const {
  const auto found = std::ranges::lower_bound(_glyphs, codePoint, {}, &GlyphRecord::CodePoint);
  if (found != _glyphs.end() && found->CodePoint == codePoint) return *found;
  // A font without a question mark falls back to its first glyph, which also ends the recursion.
  return codePoint == U'?' ? _glyphs.front() : FindGlyph(U'?');
}

float Atlas::Kerning(const GlyphRecord& left, const GlyphRecord& right) const {
  // The position of each record in the vector is its row or column. With 100 glyphs, left 3 and
  // right 7 give entry 307; a stored -40 there means -0.02 em.
  const auto pair = (&left - _glyphs.data()) * _header.GlyphCount + (&right - _glyphs.data());
  return static_cast<float>(_kerning[static_cast<std::size_t>(pair)]) * kKerningStep;
}

}  // namespace hexfold::inline engine
