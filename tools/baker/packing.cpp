/*
 * Places pictures in one texture atlas and makes a half-size copy of it. Pack works in blocks of
 * two by two pixels: it sizes a place for each picture, lets stb_rect_pack position them, pastes
 * the pixels and writes the texture coordinates back through each item. Places start and end on
 * whole blocks, so a block that Halve averages never mixes two pictures.
 */
#include "baker/packing.hpp"

#include <algorithm>

#include <stb_rect_pack.h>

namespace hexfold::baker {

namespace {

constexpr int kAtlasWidth = 2048;
constexpr int kMostAtlasHeight = 4096;
// Places are counted in the half atlas's pixels, and each picture's edge is repeated over one of those around it.
constexpr int kBlock = 2;

// Rounds up to whole blocks and adds one on either side: 5 pixels take 3 + 2 = 5 blocks, 4 pixels
// take 2 + 2 = 4.
int BlocksFor(int pixels) { return (pixels + kBlock - 1) / kBlock + 2; }

void Paste(const Bitmap& picture, const stbrp_rect& place, Bitmap& atlas) {
  for (int y = 0; y < place.h * kBlock; ++y) {
    for (int x = 0; x < place.w * kBlock; ++x) {
      // Clamping repeats the outermost rows and columns over the border and over the spare pixel
      // of an odd size.
      atlas.At(place.x * kBlock + x, place.y * kBlock + y) =
          picture.At(std::clamp(x - kBlock, 0, picture.Width - 1), std::clamp(y - kBlock, 0, picture.Height - 1));
    }
  }
}

}  // namespace

Bitmap Pack(const std::vector<PackingItem>& items) {
  std::vector<stbrp_rect> places(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    places[i].w = BlocksFor(items[i].Picture->Width);
    places[i].h = BlocksFor(items[i].Picture->Height);
  }
  stbrp_context packer{};
  std::vector<stbrp_node> nodes(kAtlasWidth / kBlock);
  stbrp_init_target(&packer, kAtlasWidth / kBlock, kMostAtlasHeight / kBlock, nodes.data(), kAtlasWidth / kBlock);
  if (stbrp_pack_rects(&packer, places.data(), static_cast<int>(places.size())) == 0) {
    throw std::runtime_error("The atlas is full: give the large, soft sprites a data-scale below 1.");
  }

  int height = 0;
  // A multiple of kBlock, so Halve loses no row.
  for (const stbrp_rect& place : places) height = std::max(height, (place.y + place.h) * kBlock);
  Bitmap atlas(kAtlasWidth, height);
  const Vec2 atlasSize{kAtlasWidth, height};
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Bitmap& picture = *items[i].Picture;
    Paste(picture, places[i], atlas);
    // Steps over the border block: a place at (3, 0) puts the picture at pixel (8, 2).
    const Vec2 corner{(places[i].x + 1) * kBlock, (places[i].y + 1) * kBlock};
    *items[i].Region =
        Rect::FromCorners(corner / atlasSize, (corner + Vec2{picture.Width, picture.Height}) / atlasSize);
  }
  return atlas;
}

Bitmap Halve(const Bitmap& atlas) {
  Bitmap half(atlas.Width / 2, atlas.Height / 2);
  for (int y = 0; y < half.Height; ++y) {
    for (int x = 0; x < half.Width; ++x) {
      for (std::size_t channel = 0; channel < 4; ++channel) {
        const auto at = [&](int right, int up) { return atlas.At(2 * x + right, 2 * y + up)[channel]; };
        // Adding 2 rounds to nearest: a sum of 6 gives 2 instead of 1.
        half.At(x, y)[channel] = (at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4;
      }
    }
  }
  return half;
}

}  // namespace hexfold::baker
