#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/asset.hpp"
#include "engine/render/atlas_format.hpp"

namespace hexfold::inline engine {

// Where the baked sprites and glyphs lie and how large they are. It holds no pixels.
class Atlas : public Asset {
 public:
  // Throws `ContentError` when the baked folder is missing or damaged.
  static std::shared_ptr<const Atlas> Shared();
  static std::shared_ptr<Atlas> Load(std::string_view address);

  const AtlasHeader& Header() const { return _header; }
  // Throws `ContentError`.
  const SpriteRecord& FindSprite(std::string_view name) const;
  // A question mark stands in for what the font lacks.
  const GlyphRecord& FindGlyph(char32_t codePoint) const;
  // In em.
  float Kerning(const GlyphRecord& left, const GlyphRecord& right) const;

 private:
  AtlasHeader _header;
  std::vector<SpriteRecord> _sprites;
  std::vector<GlyphRecord> _glyphs;
  std::vector<KerningValue> _kerning;
};

}  // namespace hexfold::inline engine
