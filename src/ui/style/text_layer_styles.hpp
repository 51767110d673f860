#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/label.hpp"

namespace hexfold::ui {

// Styles the label beside it. The layer setters write to the label's own copy of its material; lengths are in em, and
// engine/text/text_style.hpp says how the layers are drawn.
class TextLayerStylesHelper : public Component {
 public:
  void ApplySettings();

  void SetEffectEnabled(std::string_view keyword, bool enabled);
  void SetOutline(int index, Color color, float width);
  void SetDropShadow(int index, Color color, Vec2 offset, float softness, float spread);
  void SetInnerShadow(int index, Color color, Vec2 offset, float softness, float size);
  void SetGradientOverlay(Color top, Color bottom, float angle);

  bool UseVertexGradient = false;
  Color VertexTopLeft, VertexTopRight, VertexBottomLeft, VertexBottomRight;
  MaterialPtr LayerStylesMaterial;

  HEXFOLD_FIELDS(TextLayerStylesHelper, UseVertexGradient, VertexTopLeft, VertexTopRight, VertexBottomLeft,
                 VertexBottomRight, LayerStylesMaterial)

 protected:
  void OnEnabled() override { ApplySettings(); }

 private:
  // None without a label.
  Material* LabelMaterial() const;
};

// Named values for a label's material, kept as data.
struct TextLayerStylesPreset : Asset {
  struct ColorEntry {
    std::string Name;
    Color Value;

    HEXFOLD_FIELDS(ColorEntry, Name, Value)
  };
  struct FloatEntry {
    std::string Name;
    float Value = 0;

    HEXFOLD_FIELDS(FloatEntry, Name, Value)
  };
  struct VectorEntry {
    std::string Name;
    Vec4 Value{0};

    HEXFOLD_FIELDS(VectorEntry, Name, Value)
  };

  std::vector<ColorEntry> Colors;
  std::vector<FloatEntry> Floats;
  std::vector<VectorEntry> Vectors;
  std::vector<std::string> Keywords;

  HEXFOLD_FIELDS(TextLayerStylesPreset, Colors, Floats, Vectors, Keywords)
};

}  // namespace hexfold::ui
