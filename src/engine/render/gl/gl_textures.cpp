/*
 * Keeps the atlas and the other textures on the GPU, binding each to whichever unit is active.
 * BindAtlas loads the full or the half atlas to suit the viewport, and loads again when that
 * choice changes. Bind uploads a texture when it first sees its id and afterwards reuses the copy,
 * until DropUnowned finds its source gone. BindAtlas must run before Bind, which may bind the
 * atlas itself.
 */
#include "engine/render/gl/gl_textures.hpp"

#include <fstream>

#include "engine/base/format.hpp"
#include "engine/content/content_library.hpp"
#include "engine/render/atlas.hpp"

namespace hexfold::inline engine {

namespace {

// Sprites are baked for a screen of 1080 by 1920. Up to this size, those of the half atlas are hardly magnified.
constexpr Vec2 kLargestHalfViewport{600, 1070};

void AllocateTexture(const GlTexture& texture, int levels, int width, int height) {
  glBindTexture(GL_TEXTURE_2D, texture.Get());
  // This storage is immutable: its size and levels cannot change later, so another size needs a
  // new texture object.
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Goes a strip at a time, so that the picture is never in memory twice.
void UploadLevel(std::string_view address, int level, int width, int height) {
  constexpr int kStripRows = 32;
  const ContentLibrary& library = ContentLibrary::Current();
  const std::string& file = library.Resolve(address, ".rgba");
  std::ifstream stream(library.Locate(file), std::ios::binary);
  const auto rowBytes = static_cast<std::streamsize>(width * sizeof(Pixel));
  std::vector<char> strip(static_cast<std::size_t>(rowBytes * kStripRows));
  for (int y = 0; y < height; y += kStripRows) {
    // The last strip may be shorter: a height of 100 goes up as 32, 32, 32 and 4 rows.
    const int rows = std::min(kStripRows, height - y);
    // The read fails when fewer bytes are left than asked for, and also when the file could not be
    // opened.
    if (!stream.read(strip.data(), rows * rowBytes)) throw ContentError(Format("{0}: the file is damaged", file));
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, y, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
  }
}

}  // namespace

void GlTextures::BindAtlas(Vec2 viewportSize) {
  // One small side is enough: a viewport of 1080 by 1000 takes the half atlas, because 1000 is not
  // above 1070.
  const bool isHalved = viewportSize.x <= kLargestHalfViewport.x || viewportSize.y <= kLargestHalfViewport.y;
  if (!_atlas || isHalved != _isAtlasHalved) {
    _isAtlasHalved = isHalved;
    UploadAtlas();
  }
  glBindTexture(GL_TEXTURE_2D, _atlas->Get());
}

void GlTextures::UploadAtlas() {
  const AtlasHeader header = Atlas::Shared()->Header();
  // Stays the full atlas's size even when the half one is loaded, so shaders get the same
  // "_AtlasSize" either way.
  _atlasSize = {header.Width, header.Height};
  const int divisor = _isAtlasHalved ? 2 : 1;
  // The full atlas has two levels, the second filled from the baked half atlas instead of being
  // generated. The half atlas alone has one level, which is then level 0.
  AllocateTexture(_atlas.emplace(), _isAtlasHalved ? 1 : 2, header.Width / divisor, header.Height / divisor);
  if (!_isAtlasHalved) UploadLevel("atlas_full", 0, header.Width, header.Height);
  UploadLevel("atlas_half", _isAtlasHalved ? 0 : 1, header.Width / 2, header.Height / 2);
}

void GlTextures::Bind(const TexturePtr& texture) {
  if (!texture) return Bind(_white);
  // A texture without pixels of its own lies in the atlas; its "_Region" uniform tells the shader
  // which part to read.
  if (texture->Pixels().empty()) return glBindTexture(GL_TEXTURE_2D, _atlas->Get());

  const auto [entry, isNew] = _copies.try_emplace(texture->Id());
  Copy& copy = entry->second;
  if (!isNew) return glBindTexture(GL_TEXTURE_2D, copy.Name.Get());
  // The source is only watched, not kept alive, which is what lets DropUnowned notice when its
  // last owner has let go.
  copy.Source = texture;
  AllocateTexture(copy.Name, 1, texture->Width(), texture->Height());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture->Width(), texture->Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                  texture->Pixels().data());
}

void GlTextures::DropUnowned() {
  std::erase_if(_copies, [](const auto& entry) { return entry.second.Source.expired(); });
}

}  // namespace hexfold::inline engine
