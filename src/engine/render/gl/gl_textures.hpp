#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/render/gl/gl_name.hpp"
#include "engine/render/texture.hpp"

namespace hexfold::inline engine {

// The device's copies of the atlas and of the textures made from pixels. Each is uploaded when first bound, and the
// `Bind` calls bind to the active unit.
class GlTextures {
 public:
  // A small viewport gets the half-size atlas alone: a quarter of the memory, and kinder to the cache.
  void BindAtlas(Vec2 viewportSize);
  // A sprite binds the atlas, and no texture binds white.
  void Bind(const TexturePtr& texture);
  Vec2 AtlasSize() const { return _atlasSize; }
  void DropUnowned();

 private:
  struct Copy {
    std::weak_ptr<Texture> Source;
    GlTexture Name;
  };

  void UploadAtlas();

  std::optional<GlTexture> _atlas;
  bool _isAtlasHalved = false;
  Vec2 _atlasSize{0};
  TexturePtr _white = std::make_shared<Texture>(1, 1, std::vector<Pixel>{{255, 255, 255, 255}});
  std::map<std::uint64_t, Copy> _copies;
};

}  // namespace hexfold::inline engine
