/*
 * Makes textures from checked pixels and numbers them from 1.
 */
#include "engine/render/texture.hpp"

#include <stdexcept>
#include <utility>

namespace hexfold::inline engine {

Texture::Texture(int width, int height, std::vector<Pixel> pixels)
    : _width(width), _height(height), _pixels(std::move(pixels)) {
  // Multiplied in 64 bits, since 65536 by 65536 would overflow an int.
  if (width <= 0 || height <= 0 || std::cmp_not_equal(_pixels.size(), std::int64_t{width} * height)) {
    throw std::invalid_argument("A texture needs width times height pixels.");
  }
}

std::uint64_t Texture::NextId() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace hexfold::inline engine
