/*
 * Turns styling calls into writes to a label's material. The layer setters look the material up on
 * every call, keep no pointer to it, and do nothing without a label. They build property and
 * keyword names from the layer's index, so the names must match those of the shader.
 * `ApplySettings` works on the label itself instead, setting its gradient and its material.
 */
#include "ui/style/text_layer_styles.hpp"

#include "engine/base/format.hpp"
#include "engine/scene/node.hpp"

namespace hexfold::ui {

namespace {

// Writes what both kinds of shadow share. The prefix `_Shadow2` gives `_Shadow2Color`,
// `_Shadow2Offset` and `_Shadow2Softness`.
void WriteShadow(Material& material, const std::string& prefix, Color color, Vec2 offset, float softness) {
  material.SetColor(prefix + "Color", color);
  material.SetVector(prefix + "Offset", {offset, 0, 0});
  material.SetFloat(prefix + "Softness", softness);
}

}  // namespace

void TextLayerStylesHelper::ApplySettings() {
  auto* label = GetNode().Find<Label>();
  if (label == nullptr) return;
  const CornerColors corners{VertexTopLeft, VertexTopRight, VertexBottomLeft, VertexBottomRight};
  // With the switch off, this clears a gradient that the label already has.
  label->SetGradient(UseVertexGradient ? std::optional(corners) : std::nullopt);
  // An empty field leaves the label's present material in place.
  if (LayerStylesMaterial) label->SetMaterial(LayerStylesMaterial);
}

void TextLayerStylesHelper::SetEffectEnabled(std::string_view keyword, bool enabled) {
  if (Material* material = LabelMaterial()) material->SetKeyword(keyword, enabled);
}

void TextLayerStylesHelper::SetOutline(int index, Color color, float width) {
  Material* material = LabelMaterial();
  if (material == nullptr) return;
  const std::string prefix = Format("_Outline{0}", index);
  material->SetColor(prefix + "Color", color);
  material->SetFloat(prefix + "Width", width);
  // A width of 0 switches the layer off, though its colour and width are still written.
  material->SetKeyword(Format("_OUTLINE{0}", index), width > 0);
}

void TextLayerStylesHelper::SetDropShadow(int index, Color color, Vec2 offset, float softness, float spread) {
  Material* material = LabelMaterial();
  if (material == nullptr) return;
  const std::string prefix = Format("_Shadow{0}", index);
  WriteShadow(*material, prefix, color, offset, softness);
  material->SetFloat(prefix + "Dilate", spread);
  // No value of the arguments switches the shadow off again; that takes `SetEffectEnabled` with
  // the same keyword, such as `_SHADOW1`.
  material->SetKeyword(Format("_SHADOW{0}", index), true);
}

void TextLayerStylesHelper::SetInnerShadow(int index, Color color, Vec2 offset, float softness, float size) {
  Material* material = LabelMaterial();
  if (material == nullptr) return;
  // The first inner shadow carries no number: index 1 gives `_InnerShadowColor` and
  // `_INNER_SHADOW`, index 2 gives `_InnerShadow2Color` and `_INNER_SHADOW2`.
  const std::string number = index == 1 ? "" : std::to_string(index);
  const std::string prefix = "_InnerShadow" + number;
  WriteShadow(*material, prefix, color, offset, softness);
  material->SetFloat(prefix + "Size", size);
  material->SetKeyword("_INNER_SHADOW" + number, true);
}

void TextLayerStylesHelper::SetGradientOverlay(Color top, Color bottom, float angle) {
  Material* material = LabelMaterial();
  if (material == nullptr) return;
  material->SetColor("_GradientTopColor", top);
  material->SetColor("_GradientBottomColor", bottom);
  material->SetFloat("_GradientAngle", angle);
  material->SetKeyword("_GRADIENT_OVERLAY", true);
}

Material* TextLayerStylesHelper::LabelMaterial() const {
  auto* label = GetNode().Find<Label>();
  return label != nullptr ? &label->OwnMaterial() : nullptr;
}

}  // namespace hexfold::ui
