/*
 * Takes a sprite's size and region from the shared atlas, by asset name, on first use.
 */
#include "engine/render/sprite.hpp"

#include "engine/content/content_library.hpp"
#include "engine/render/atlas.hpp"

namespace hexfold::inline engine {

bool Sprite::Exists(std::string_view address) { return ContentLibrary::Current().Has(address, ".svg"); }

std::shared_ptr<Sprite> Sprite::Load(std::string_view address) {
  ContentLibrary::Current().Resolve(address, ".svg");
  return std::make_shared<Sprite>();
}

Vec2 Sprite::Size() const { return Baked().Size; }

Rect Sprite::Region() const { return Baked().Region; }

const SpriteRecord& Sprite::Baked() const {
  if (!_baked) {
    const auto atlas = Atlas::Shared();
    // The pointer aims at the record but shares ownership of the atlas, so the record lives at
    // least as long as this sprite.
    _baked = {atlas, &atlas->FindSprite(AssetName())};
  }
  return *_baked;
}

}  // namespace hexfold::inline engine
