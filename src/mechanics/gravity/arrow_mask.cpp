/*
 * Paints hexes into a square grid of bytes and softens their outer edges. `Bake` stamps each hex
 * at full strength, blurs a copy and keeps the stronger of the two values at each pixel.
 * `ShowsAnythingIn` then answers whether a part of the view has any pixel above zero.
 */
#include "mechanics/gravity/arrow_mask.hpp"

#include <glm/common.hpp>

#include "engine/space/hex_collider.hpp"

namespace hexfold::mechanics {

namespace {

constexpr std::uint8_t kOnTile = 255;
// Three box blurs come close to a bell curve.
constexpr int kBlurPasses = 3;

// Slides a window over the line, adding the values that enter and subtracting those that leave,
// and divides by the number inside. With radius 1, the values 0, 0, 255 become 0, 85, 127, as the
// last window holds only two. `from` and `to` must not overlap, because a value is read again when
// it leaves.
void BlurLine(const std::uint8_t* from, std::uint8_t* to, int length, std::ptrdiff_t stride, int radius) {
  int sum = 0;
  int first = 0;
  int end = 0;
  for (int i = 0; i < length; ++i) {
    for (; end < length && end - i <= radius; ++end) sum += from[end * stride];
    for (; i - first > radius; ++first) sum -= from[first * stride];
    to[i * stride] = static_cast<std::uint8_t>(sum / (end - first));
  }
}

void StampHex(ArrowMask& mask, Vec2 center, float radius, const Rect& view) {
  const auto lastPixel = static_cast<float>(mask.Side - 1);
  const Vec2 pixelSize = view.Size() / lastPixel;
  // Clamping keeps the loops below inside the array when a hex lies partly or wholly outside the
  // view.
  const auto pixelAt = [&](Vec2 point) { return glm::clamp((point - view.Min()) / pixelSize, 0.0F, lastPixel); };
  const glm::ivec2 min = glm::floor(pixelAt(center - radius));
  const glm::ivec2 max = glm::ceil(pixelAt(center + radius));
  for (int row = min.y; row <= max.y; ++row) {
    for (int column = min.x; column <= max.x; ++column) {
      const Vec2 point = view.Min() + pixelSize * Vec2{column, row};
      if (IsInFlatTopHex(point - center, radius)) mask.Values[row * mask.Side + column] = kOnTile;
    }
  }
}

}  // namespace

void BoxBlur(std::span<std::uint8_t> data, int width, int height, int radius) {
  std::vector<std::uint8_t> across(data.size());
  for (std::ptrdiff_t row = 0; row < height; ++row)
    BlurLine(&data[row * width], &across[row * width], width, 1, radius);
  for (int column = 0; column < width; ++column) BlurLine(&across[column], &data[column], height, width, radius);
}

ArrowMask ArrowMask::Bake(std::span<const Vec2> hexCenters, float hexRadius, const Rect& view, int resolution,
                          int feather) {
  // The lower limit also keeps `Side - 1`, by which `StampHex` divides, above zero.
  const int side = std::max(kLeastResolution, resolution);
  ArrowMask mask{side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side)};
  for (const Vec2& center : hexCenters) StampHex(mask, center, hexRadius, view);
  if (feather <= 0) return mask;

  std::vector<std::uint8_t> blurred = mask.Values;
  for (int pass = 0; pass < kBlurPasses; ++pass) BoxBlur(blurred, side, side, feather);
  // The blur also darkens the rims of the tiles. A tile pixel that fell to 140 goes back to 255,
  // while an empty one that rose to 110 keeps its 110.
  for (std::size_t i = 0; i < blurred.size(); ++i) mask.Values[i] = std::max(mask.Values[i], blurred[i]);
  return mask;
}

bool ArrowMask::ShowsAnythingIn(const Rect& part) const {
  // Each pixel counts as a cell here: with a side of 16, the fractions 0.25 to 0.5 cover pixels 4
  // to 7. A part wholly outside the view shrinks to an empty range and gives false.
  const auto pixelAt = [this](Vec2 fraction) { return glm::clamp(fraction, 0.0F, 1.0F) * static_cast<float>(Side); };
  const glm::ivec2 min = glm::floor(pixelAt(part.Min()));
  const glm::ivec2 end = glm::ceil(pixelAt(part.Max()));
  for (int row = min.y; row < end.y; ++row) {
    for (int column = min.x; column < end.x; ++column) {
      if (Values[row * Side + column] != 0) return true;
    }
  }
  return false;
}

}  // namespace hexfold::mechanics
