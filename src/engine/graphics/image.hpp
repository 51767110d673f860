#pragma once

#include "engine/graphics/graphic.hpp"
#include "engine/render/sprite.hpp"

namespace hexfold::inline engine {

struct Paint;

// A sprite stretched over the node's rectangle, in nine slices when the sprite has borders. Without a sprite it draws
// nothing; "square" is the sprite for a plain colour.
class Image : public Graphic {
 public:
  void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

  void OnDraw(Painter& painter) override;

 private:
  void DrawSlices(Painter& painter, const Rect& rect, const Paint& paint, float outset) const;

  SpritePtr _sprite;
  // The sprite keeps its shape, centred in the rectangle.
  bool _preserveAspect = false;
  // The size at which the borders are drawn.
  float _sliceScale = 1;

  HEXFOLD_DERIVED_FIELDS(Image, Graphic, _sprite, _preserveAspect, _sliceScale)
};

}  // namespace hexfold::inline engine
