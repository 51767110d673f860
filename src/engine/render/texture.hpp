#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/content/asset.hpp"

namespace hexfold::inline engine {

struct Pixel {
  std::uint8_t R = 0, G = 0, B = 0, A = 0;

  bool operator==(const Pixel&) const = default;
};

// A picture that a material can sample: bilinear, clamped, and never changed once made.
class Texture : public Asset {
 public:
  // Row by row from the bottom. A shader gets the channels as they are given.
  Texture(int width, int height, std::vector<Pixel> pixels);

  int Width() const { return _width; }
  int Height() const { return _height; }
  // Empty for a sprite, whose pixels are in the atlas.
  const std::vector<Pixel>& Pixels() const { return _pixels; }
  // The picture's part of what is bound for it, in texture coordinates.
  virtual Rect Region() const { return {0, 0, 1, 1}; }
  // Unlike an address, never used again for another texture.
  std::uint64_t Id() const { return _id; }

 protected:
  Texture() = default;

 private:
  static std::uint64_t NextId();

  int _width = 0;
  int _height = 0;
  std::vector<Pixel> _pixels;
  std::uint64_t _id = NextId();
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace hexfold::inline engine
