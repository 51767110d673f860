/*
 * Draws a sprite over its node's rectangle. OnDraw chooses between one plain sprite and nine
 * slices, which serve sprites with borders and materials with a shader. For the slices, CutAlong
 * finds four lines on each axis, and DrawSlices pairs the places of those lines with the matching
 * fractions of the sprite.
 */
#include "engine/graphics/image.hpp"

#include <array>

#include "engine/render/atlas_format.hpp"
#include "engine/render/painter.hpp"
#include "engine/scene/node.hpp"

namespace hexfold::inline engine {

namespace {

// Below this many square units, an opaque sprite is not worth a draw call of its own.
constexpr float kBackdropArea = 500.0F * 500;

// The smaller ratio wins: a square shape in a 200 by 100 rectangle becomes 100 by 100, centred.
Rect FitInside(const Rect& rect, Vec2 shape) {
  const Vec2 reach = shape * std::min(rect.Width / shape.x, rect.Height / shape.y) / 2.0F;
  return Rect::FromCorners(rect.Center() - reach, rect.Center() + reach);
}

// The four lines that cut an image along one axis, in the node and as fractions of the sprite.
struct SliceCuts {
  std::array<float, 4> Places;
  std::array<float, 4> Fractions;
};

// A node from 0 to 100 and a sprite of size 40 with borders of 10, at a scale of 1 and no outset,
// give places 0, 10, 90, 100 and fractions 0, 0.25, 0.75, 1. In a node 10 long the scale drops to
// 0.5 and the places are 0, 5, 5, 10.
SliceCuts CutAlong(int axis, const Rect& rect, const SpriteRecord& sprite, float sliceScale, float outset) {
  const float start = rect.Min()[axis];
  const float end = rect.Max()[axis];
  const float length = sprite.Size[axis];
  const float near = sprite.SliceMin[axis];
  const float far = sprite.SliceMax[axis];
  // Borders that do not fit shrink together.
  const float scale = near + far > 0 ? std::min(sliceScale, (end - start) / (near + far)) : (end - start) / length;
  // On a side without a border the middle slice takes in the outset, and the outer slice shrinks
  // to nothing.
  const auto outsetOf = [outset](float border) { return border > 0 ? 0 : outset; };
  return {
      {start - outset * scale, start + (near - outsetOf(near)) * scale, end - (far - outsetOf(far)) * scale,
       end + outset * scale},
      {-outset / length, (near - outsetOf(near)) / length, 1 - (far - outsetOf(far)) / length, 1 + outset / length}};
}

}  // namespace

void Image::OnDraw(Painter& painter) {
  if (!_sprite || GetColor().A <= 0) return;
  Rect rect = GetNode().LocalRect();
  if (rect.Width <= 0 || rect.Height <= 0) return;
  const SpriteRecord& sprite = _sprite->Baked();
  if (_preserveAspect) rect = FitInside(rect, sprite.Size);

  const MaterialPtr& material = GetMaterial();
  // The area limit is inclusive: 500 by 500 passes, 400 by 600 does not. A material, a tint or a
  // fade rules the opaque path out.
  const bool isBackdrop = sprite.IsOpaque != 0 && rect.Width * rect.Height >= kBackdropArea && !material &&
                          GetColor() == Color{} && !painter.IsFaded();
  if (isBackdrop) {
    painter.UseOpaque();
  } else {
    painter.Use(material);
  }

  const Paint paint{sprite.Region, GetColor(), {.Grayscale = material ? material->GetFloat("_Grayscale") : 0}};
  // Even a sprite without borders goes through the slices here, because they can reach past the
  // rectangle by the outset.
  if (material && material->GetShader()) {
    DrawSlices(painter, rect, paint, std::max(0.0F, material->GetFloat(material->GetShader()->OutsetProperty())));
  } else if (sprite.SliceMin + sprite.SliceMax != Vec2{0}) {
    DrawSlices(painter, rect, paint, 0);
  } else {
    painter.AddSprite(sprite, {{rect.Width, 0}, {0, rect.Height}, rect.Min()}, paint);
  }
}

void Image::DrawSlices(Painter& painter, const Rect& rect, const Paint& paint, float outset) const {
  const SliceCuts x = CutAlong(0, rect, _sprite->Baked(), _sliceScale, outset);
  const SliceCuts y = CutAlong(1, rect, _sprite->Baked(), _sliceScale, outset);
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const auto between = [row, column](const auto& across, const auto& up) {
        return Rect::FromCorners({across[column], up[row]}, {across[column + 1], up[row + 1]});
      };
      const Rect slice = between(x.Places, y.Places);
      // Slices squeezed to nothing, such as the middle one between shrunken borders, add no quad.
      if (slice.Width > 0 && slice.Height > 0) painter.AddQuad(slice, between(x.Fractions, y.Fractions), paint);
    }
  }
}

}  // namespace hexfold::inline engine
