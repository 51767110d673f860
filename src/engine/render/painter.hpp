#pragma once

#include <array>
#include <span>

#include "engine/render/draw_list.hpp"

namespace hexfold::inline engine {

struct SpriteRecord;

// What a shape is filled with.
struct Paint {
  // A part of the atlas.
  Rect Region{0, 0, 1, 1};
  Color Tint;
  Tone Shade;
  // Adds light rather than covering what is behind.
  bool IsAdditive = false;
};

// Adds a component's shapes to the frame's draw list. Shapes are given in the node's own space.
class Painter {
 public:
  explicit Painter(DrawList& list) : _list(list) {}

  // The tree walk calls this for each node, with the alpha of its canvas groups.
  void MoveTo(const Affine& toScreen, float alpha);
  float PixelsPerUnit() const { return std::sqrt(std::abs(_toScreen.Determinant())); }

  // Chooses the material of the shapes that follow, so every `OnDraw` begins with one of these two.
  void Use(const MaterialPtr& material);
  // For sprites that cover all that is behind them, untinted. Much cheaper on a large area.
  void UseOpaque();
  bool IsFaded() const { return _alpha < 1; }

  // The sprite's hull, with the sprite's unit square put where `placement` takes it.
  void AddSprite(const SpriteRecord& sprite, const Affine& placement, const Paint& paint);
  // `part` is in fractions of the paint's region.
  void AddQuad(const Rect& rect, const Rect& part, const Paint& paint);
  // The tints go counter-clockwise from the bottom left, and replace the paint's.
  void AddQuad(const Rect& rect, const Rect& part, const Paint& paint, const std::array<Color, 4>& tints);
  void AddTriangles(std::span<const Vec2> points, std::span<const Vec2> uvs, std::span<const int> indices);

 private:
  Pixel Pack(Color tint, bool isAdditive) const;
  void AddVertex(Vec2 point, Vec2 fraction, const Paint& paint, Pixel tint);
  // Joins the last `count` vertices into a convex polygon.
  void CloseFan(std::size_t count);
  // The last vertices and indices are one shape.
  void EndShape(std::size_t vertexCount, std::size_t indexCount);
  void AddPackedQuad(const Rect& rect, const Rect& part, const Paint& paint, const std::array<Pixel, 4>& tints);
  void Begin(const MaterialPtr& custom, bool isOpaque);

  DrawList& _list;
  Affine _toScreen;
  float _alpha = 1;
  std::uint64_t _materialHash = 0;
};

}  // namespace hexfold::inline engine
