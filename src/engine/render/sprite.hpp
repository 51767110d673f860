#pragma once

#include <memory>
#include <string_view>

#include "engine/render/texture.hpp"

namespace hexfold::inline engine {

struct SpriteRecord;

// An SVG file of content/art, baked into the atlas. It is also a texture, for `Material::SetTexture`.
class Sprite : public Texture {
 public:
  static bool Exists(std::string_view address);
  static std::shared_ptr<Sprite> Load(std::string_view address);

  // In reference units.
  Vec2 Size() const;
  Rect Region() const override;
  // Looked up when first needed, so that a game that is not drawn needs no atlas.
  const SpriteRecord& Baked() const;

 private:
  mutable std::shared_ptr<const SpriteRecord> _baked;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace hexfold::inline engine
