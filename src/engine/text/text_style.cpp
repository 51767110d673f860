/*
 * Draws laid-out text as a stack of layers: shadows and outlines, then the face, then inner
 * shadows. The constructor reads the layers from the material's keywords and properties once, and
 * Draw goes through them in stored order, so that order decides what covers what. Each pass makes
 * one quad per glyph, with GlyphEdge turning em lengths into a ramp over the glyph's field and
 * GlyphQuad trimming the margin that the ramp leaves empty. The text's alpha fades every layer,
 * while its colour reaches only the face.
 */
#include "engine/text/text_style.hpp"

#include <functional>

#include "engine/content/read.hpp"
#include "engine/render/atlas_format.hpp"
#include "engine/render/painter.hpp"
#include "engine/text/text_layout.hpp"

namespace hexfold::inline engine {

namespace {

// What follows the stem in each of the material's keywords that begin with it, highest index first.
std::vector<std::string> LayerIndices(const Material& material, std::string_view stem) {
  std::vector<std::string> indices;
  for (const std::string& keyword : material.Keywords()) {
    if (keyword.starts_with(stem)) indices.push_back(keyword.substr(stem.size()));
  }
  // Comparing lengths first sorts the indices as numbers without parsing them: "10", "2", "1", and
  // last the empty index, which is therefore drawn on top.
  std::ranges::sort(indices, std::greater{}, [](const std::string& index) { return std::pair(index.size(), index); });
  return indices;
}

MaterialPtr InnerShadowMaterial(const Material& styles, const std::string& prefix) {
  auto material = std::make_shared<Material>(LoadAsset<Shader>("text_inner_shadow"));
  material->SetColor("_Color", styles.GetColor(prefix + "Color"));
  material->SetVector("_Offset", styles.GetVector(prefix + "Offset"));
  material->SetFloat("_Softness", styles.GetFloat(prefix + "Softness"));
  material->SetFloat("_Size", styles.GetFloat(prefix + "Size"));
  return material;
}

// An edge `dilate` em outside the glyph's, which fades over one pixel plus `softness` em.
struct GlyphEdge {
  GlyphEdge(float pixelsPerEm, float dilate, float softness) {
    constexpr float kReach = kGlyphSpread * 0.97F;
    // The fade is centred on the dilated edge: at 50 pixels per em with dilate 0.05 and no
    // softness, it is 0.02 wide and ends 0.06 em out. Past kReach the outer end is held there and
    // the whole fade moves inwards.
    const float fade = std::min(1 / pixelsPerEm + softness, 2 * kReach);
    const float outermost = std::min(dilate + fade / 2, kReach);
    // Taken as value * Gain + Bias, a field value of 0.5 gives outermost / fade, which is one half
    // when dilate is 0.
    Ramp = {.Gain = 2 * kGlyphSpread / fade, .Bias = (outermost - kGlyphSpread) / fade};
    Unused = kReach - std::max(outermost, 0.0F);
  }

  Tone Ramp;
  // The margin of a glyph's field in which nothing shows, and which is left out of its quad.
  float Unused;
};

struct GlyphQuad {
  GlyphQuad(const PlacedGlyph& placed, float fontSize, const GlyphEdge& edge, Vec2 offset = Vec2{0}) {
    const Rect& bounds = placed.Glyph->Bounds;
    // Place and Part lose the same margin, so the glyph is not stretched: with 0.1 em unused on a
    // box 0.8 em wide, Part runs from 0.125 to 0.875 across. The offset moves Place alone.
    const Vec2 inset = edge.Unused / bounds.Size();
    Place = Rect::FromCorners(placed.Pen + (bounds.Min() + edge.Unused + offset) * fontSize,
                              placed.Pen + (bounds.Max() - edge.Unused + offset) * fontSize);
    Part = Rect::FromCorners(inset, 1.0F - inset);
  }

  Rect Place;
  Rect Part;
};

}  // namespace

TextStyle::TextStyle(const Material& material) : _grayscale(material.GetFloat("_Grayscale")) {
  if (material.GetShader()) _faceMaterial = material.Copy();
  // Shadows go in before outlines, so every shadow lies behind every outline.
  for (const std::string& index : LayerIndices(material, "_SHADOW")) {
    const std::string prefix = "_Shadow" + index;
    _behind.push_back({material.GetColor(prefix + "Color"), Vec2{material.GetVector(prefix + "Offset")},
                       material.GetFloat(prefix + "Dilate"), std::max(0.0F, material.GetFloat(prefix + "Softness"))});
  }
  for (const std::string& index : LayerIndices(material, "_OUTLINE")) {
    const std::string prefix = "_Outline" + index;
    _behind.push_back({.Tint = material.GetColor(prefix + "Color"), .Dilate = material.GetFloat(prefix + "Width")});
  }
  if (material.HasKeyword("_GRADIENT_OVERLAY")) {
    const float angle = ToRadians(material.GetFloat("_GradientAngle"));
    // At 0 degrees this points straight up; at 90 it is (-1, 0), with the top colour on the left.
    _overlay = {material.GetColor("_GradientTopColor"), material.GetColor("_GradientBottomColor"),
                Vec2{-std::sin(angle), std::cos(angle)}};
  }
  for (const std::string& index : LayerIndices(material, "_INNER_SHADOW")) {
    _innerShadows.push_back(InnerShadowMaterial(material, "_InnerShadow" + index));
  }
}

void TextStyle::Draw(Painter& painter, const TextLayout& text, Color color,
                     const std::optional<CornerColors>& corners) const {
  painter.Use(nullptr);
  // Each layer is copied, because its alpha is scaled for this call only.
  for (Layer layer : _behind) {
    layer.Tint.A *= color.A;
    DrawLayer(painter, text, layer);
  }
  // A face in one colour needs no colours per corner and is drawn like any other layer.
  if (corners || _overlay || _faceMaterial) {
    DrawFace(painter, text, color, corners.value_or(CornerColors{}));
  } else {
    DrawLayer(painter, text, {.Tint = color});
  }
  for (const MaterialPtr& shadow : _innerShadows) {
    painter.Use(shadow);
    // The shadow's own colour is in its material, so the tint passes on just the text's alpha.
    DrawLayer(painter, text, {.Tint = Color{}.WithAlpha(color.A)});
  }
}

void TextStyle::DrawLayer(Painter& painter, const TextLayout& text, const Layer& layer) const {
  const GlyphEdge edge(painter.PixelsPerUnit() * text.FontSize, layer.Dilate, layer.Softness);
  const Tone tone{edge.Ramp.Gain, edge.Ramp.Bias, _grayscale};
  for (const PlacedGlyph& placed : text.Glyphs) {
    const GlyphQuad quad(placed, text.FontSize, edge, layer.Offset);
    painter.AddQuad(quad.Place, quad.Part, {placed.Glyph->Region, layer.Tint, tone});
  }
}

void TextStyle::DrawFace(Painter& painter, const TextLayout& text, Color color, const CornerColors& corners) const {
  painter.Use(_faceMaterial);
  GlyphEdge edge(painter.PixelsPerUnit() * text.FontSize, 0, 0);
  // A face material gets the glyph's whole box, margin included, as its shader may draw there.
  if (_faceMaterial) edge.Unused = 0;
  const Tone tone{edge.Ramp.Gain, edge.Ramp.Bias, _grayscale};
  for (const PlacedGlyph& placed : text.Glyphs) {
    const GlyphQuad quad(placed, text.FontSize, edge);
    const Vec2 min = quad.Place.Min();
    const Vec2 max = quad.Place.Max();
    painter.AddQuad(quad.Place, quad.Part, {.Region = placed.Glyph->Region, .Shade = tone},
                    {Overlaid(color * corners.BottomLeft, min, text.Bounds),
                     Overlaid(color * corners.BottomRight, {max.x, min.y}, text.Bounds),
                     Overlaid(color * corners.TopRight, max, text.Bounds),
                     Overlaid(color * corners.TopLeft, {min.x, max.y}, text.Bounds)});
  }
}

// The overlay runs across the whole text, and covers the face as far as its own alpha says.
Color TextStyle::Overlaid(Color face, Vec2 point, const Rect& bounds) const {
  if (!_overlay) return face;
  // The length of the bounds along Up: 100 by 20 gives 20 at 0 degrees and about 85 at 45. The
  // outermost corners thus get exactly 0 and 1, and points beyond the bounds, such as descenders,
  // are clamped.
  const float length = glm::dot(glm::abs(_overlay->Up), bounds.Size());
  const float height = Clamp01(0.5F + glm::dot(point - bounds.Center(), _overlay->Up) / length);
  const Color overlay = Lerp(_overlay->Bottom, _overlay->Top, height);
  return Lerp(face, overlay, overlay.A).WithAlpha(face.A);
}

}  // namespace hexfold::inline engine
