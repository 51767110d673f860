/*
 * Turns shapes into vertices, indices and batches of the draw list, already in screen space.
 * `MoveTo` sets the transform and alpha, `Use` or `UseOpaque` opens a batch, and the `Add` calls
 * then append vertices and close them with `EndShape`. That last step records the shape's bounds
 * and a hash of its material and vertices, from which `PictureGrid` tells what has changed. The
 * order matters: a shape needs an open batch, and a new transform or alpha affects only the
 * vertices added after it.
 */
#include "engine/render/painter.hpp"

#include <bit>
#include <cstring>

#include <glm/common.hpp>

#include "engine/render/atlas_format.hpp"
#include "engine/tasks/frame_clock.hpp"

namespace hexfold::inline engine {

namespace {

std::uint64_t HashOf(const Vertex& vertex) {
  static_assert(sizeof(Vertex) == 12 * sizeof(float), "padding would differ between equal vertices");
  // 12 floats are 48 bytes, which fill six words of 8 bytes exactly.
  std::array<std::uint64_t, 6> words;
  std::memcpy(words.data(), std::as_bytes(std::span(&vertex, 1)).data(), sizeof words);
  std::uint64_t hash = 0;
  for (const std::uint64_t word : words) hash = MixHash(hash, word);
  return hash;
}

}  // namespace

void Painter::MoveTo(const Affine& toScreen, float alpha) {
  _toScreen = toScreen;
  _alpha = alpha;
}

void Painter::Use(const MaterialPtr& material) {
  if (!material || !material->GetShader()) return Begin(nullptr, false);
  Begin(material, false);
  if (!material->IsAnimating()) return;
  _list.Time = static_cast<float>(TimeNow());
  // With the time in the hash, the shapes that follow differ from those of the last frame and are
  // drawn again. `Begin` sets the hash anew, so this has to come after it.
  _materialHash = MixHash(_materialHash, std::bit_cast<std::uint32_t>(_list.Time));
}

void Painter::UseOpaque() { Begin(nullptr, true); }

void Painter::Begin(const MaterialPtr& custom, bool isOpaque) {
  const std::uint64_t fingerprint = custom ? custom->Fingerprint() : 0;
  // Opaque and plain sprites both have the fingerprint 0, so the flag is mixed in to tell them
  // apart.
  _materialHash = MixHash(fingerprint, isOpaque ? 2 : 0);
  auto& batches = _list.Batches;
  // A component may choose a material and then add nothing. Dropping its empty batch lets the
  // neighbours join: A with 6 indices, B with 0, then A again stays one batch.
  if (!batches.empty() && batches.back().IndexCount == 0) batches.pop_back();
  if (batches.empty() || batches.back().Fingerprint != fingerprint || batches.back().IsOpaque != isOpaque) {
    batches.push_back({custom, fingerprint, isOpaque});
  }
}

void Painter::AddSprite(const SpriteRecord& sprite, const Affine& placement, const Paint& paint) {
  const Pixel tint = Pack(paint.Tint, paint.IsAdditive);
  for (const Vec2& corner : std::span(sprite.Hull).first(static_cast<std::size_t>(sprite.HullCount))) {
    // The same corner serves twice: placed, it is the position, and as it stands, it is the
    // fraction of the paint's region.
    AddVertex(placement.Apply(corner), corner, paint, tint);
  }
  CloseFan(sprite.HullCount);
}

void Painter::AddQuad(const Rect& rect, const Rect& part, const Paint& paint) {
  const Pixel tint = Pack(paint.Tint, paint.IsAdditive);
  AddPackedQuad(rect, part, paint, {tint, tint, tint, tint});
}

void Painter::AddQuad(const Rect& rect, const Rect& part, const Paint& paint, const std::array<Color, 4>& tints) {
  std::array<Pixel, 4> packed;
  std::ranges::transform(tints, packed.begin(), [&](Color tint) { return Pack(tint, paint.IsAdditive); });
  AddPackedQuad(rect, part, paint, packed);
}

void Painter::AddPackedQuad(const Rect& rect, const Rect& part, const Paint& paint, const std::array<Pixel, 4>& tints) {
  // Bottom left, bottom right, top right, top left: the order that the tints follow and that
  // `CloseFan` needs for a convex outline.
  AddVertex(rect.Min(), part.Min(), paint, tints[0]);
  AddVertex({rect.Max().x, rect.Y}, {part.Max().x, part.Y}, paint, tints[1]);
  AddVertex(rect.Max(), part.Max(), paint, tints[2]);
  AddVertex({rect.X, rect.Max().y}, {part.X, part.Max().y}, paint, tints[3]);
  CloseFan(4);
}

void Painter::AddTriangles(std::span<const Vec2> points, std::span<const Vec2> uvs, std::span<const int> indices) {
  // Taken before the vertices are added, since the mesh counts its indices from 0 and the list
  // holds earlier shapes.
  const auto first = static_cast<std::uint32_t>(_list.Vertices.size());
  const Pixel white = Pack({}, false);
  // The default paint's region is the unit square, so the texture coordinates pass through
  // unchanged.
  for (std::size_t i = 0; i < points.size(); ++i) AddVertex(points[i], uvs[i], {}, white);
  for (const int index : indices) _list.Indices.push_back(first + static_cast<std::uint32_t>(index));
  EndShape(points.size(), indices.size());
  // `EndShape` hashes vertices alone, so the same points joined into other triangles would look
  // unchanged. A fan has no need of this, as its corner count settles its indices.
  for (const int index : indices) _list.Shapes.back().Hash = MixHash(_list.Shapes.back().Hash, index);
}

Pixel Painter::Pack(Color tint, bool isAdditive) const {
  // Colours leave here premultiplied. A full red with alpha 0.5 under a group alpha of 0.5 gives
  // 0.25 * 255 = 63.75, stored as 64. An additive tint keeps its colour but stores alpha 0, so it
  // hides nothing behind it.
  const float alpha = Clamp01(tint.A * _alpha) * 255;
  const auto channel = [alpha](float value) { return static_cast<std::uint8_t>(std::lrint(Clamp01(value) * alpha)); };
  return {channel(tint.R), channel(tint.G), channel(tint.B), channel(isAdditive ? 0 : 1)};
}

void Painter::AddVertex(Vec2 point, Vec2 fraction, const Paint& paint, Pixel tint) {
  const Vec2 uv = paint.Region.Min() + fraction * paint.Region.Size();
  _list.Vertices.push_back({_toScreen.Apply(point), uv, paint.Region, paint.Shade, tint});
}

void Painter::CloseFan(std::size_t count) {
  // Fewer than three corners enclose nothing, and for one corner `count - 2` would wrap round to a
  // huge number.
  if (count < 3) return;
  const auto end = static_cast<std::uint32_t>(_list.Vertices.size());
  const std::uint32_t first = end - static_cast<std::uint32_t>(count);
  // Four corners at 8 to 11 give the triangles 8, 9, 10 and 8, 10, 11, which are 3 * (4 - 2) = 6
  // indices.
  for (std::uint32_t corner = first + 2; corner < end; ++corner) {
    for (const std::uint32_t index : {first, corner - 1, corner}) _list.Indices.push_back(index);
  }
  EndShape(count, 3 * (count - 2));
}

void Painter::EndShape(std::size_t vertexCount, std::size_t indexCount) {
  constexpr float kFar = std::numeric_limits<float>::max();
  // The bounds start inside out, so the first vertex sets both ends.
  Shape shape{Vec2{kFar}, Vec2{-kFar}, _materialHash, static_cast<int>(indexCount)};
  for (const Vertex& vertex : std::span(_list.Vertices).last(vertexCount)) {
    shape.Min = glm::min(shape.Min, vertex.Position);
    shape.Max = glm::max(shape.Max, vertex.Position);
    shape.Hash = MixHash(shape.Hash, HashOf(vertex));
  }
  _list.Shapes.push_back(shape);
  _list.Batches.back().IndexCount += shape.IndexCount;
}

}  // namespace hexfold::inline engine
