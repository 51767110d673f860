#pragma once

// The layer styles that a label's material may hold. Each is switched on by a keyword; lengths are in em, and a layer
// reaches at most 0.16 em from the glyph. N is an index from 1, and a higher one lies further back.
//
//   _SHADOW<N>         _Shadow<N>Color, Offset, Softness, Dilate
//   _OUTLINE<N>        _Outline<N>Color, Width
//   _GRADIENT_OVERLAY  _GradientTopColor, _GradientBottomColor, _GradientAngle (degrees, counter-clockwise)
//   _INNER_SHADOW<N>   _InnerShadow<N>Color, Offset, Softness, Size; the first goes without its index
//
// Shadows and outlines are the glyphs drawn again with another edge, and the gradient is vertex colours, so only an
// inner shadow needs a shader and a draw call of its own. If the material has a shader, it draws each glyph's face.

#include <array>
#include <optional>
#include <vector>

#include "engine/render/material.hpp"

namespace hexfold::inline engine {

class Painter;
struct TextLayout;

// Blended over each glyph.
struct CornerColors {
  Color TopLeft, TopRight, BottomLeft, BottomRight;

  bool operator==(const CornerColors&) const = default;
};

class TextStyle {
 public:
  TextStyle() = default;
  explicit TextStyle(const Material& material);

  void Draw(Painter& painter, const TextLayout& text, Color color, const std::optional<CornerColors>& corners) const;

 private:
  struct Layer {
    Color Tint;
    Vec2 Offset{0};
    float Dilate = 0;
    float Softness = 0;
  };
  struct Overlay {
    Color Top, Bottom;
    Vec2 Up;
  };

  void DrawLayer(Painter& painter, const TextLayout& text, const Layer& layer) const;
  void DrawFace(Painter& painter, const TextLayout& text, Color color, const CornerColors& corners) const;
  Color Overlaid(Color face, Vec2 point, const Rect& bounds) const;

  // Back to front.
  std::vector<Layer> _behind;
  MaterialPtr _faceMaterial;
  std::optional<Overlay> _overlay;
  std::vector<MaterialPtr> _innerShadows;
  float _grayscale = 0;
};

}  // namespace hexfold::inline engine
