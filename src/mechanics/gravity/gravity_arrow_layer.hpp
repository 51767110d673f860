#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/content_value.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/node.hpp"
#include "foundation/values/coords.hpp"

namespace hexfold::mechanics {

struct GravityArrowConfig : Asset {
  void Validate(const ContentValue& source) const;

  ShaderPtr ArrowShader;
  SpritePtr ArrowSprite;
  // In steps from a tile to its neighbour. A spacing of 1 with an offset of 0.5 puts one arrow on each tile.
  float Spacing = 1.5F;
  float ArrowSize = 1;
  // Every other line of arrows is shifted by this share of the spacing.
  float Offset = 0;
  // The shares of the view's height over which the arrows fade away.
  float BottomMargin = 0.15F;
  float TopMargin = 0.15F;
  Color ArrowColor{1, 1, 1, 0.35F};
  // For a layer outside every canvas. Below one, its place in the tree decides.
  std::string SortingLayerName = "Default";
  int SortingOrder = 0;
  // In pixels of the mask, which is a square stretched over the view.
  int MaskResolution = 256;
  int MaskFeather = 24;

  HEXFOLD_FIELDS(GravityArrowConfig, ArrowShader, ArrowSprite, Spacing, ArrowSize, Offset, BottomMargin, TopMargin,
                 ArrowColor, SortingLayerName, SortingOrder, MaskResolution, MaskFeather)
};

// Draws a field of arrows on the board's tiles, as one mesh. The mesh hangs below this node, so a layer that is a
// child of the board stays with the tiles when they are fitted to the screen anew.
class GravityArrowLayer final : public Component {
 public:
  // Replaces the field that is there.
  void Build(const std::vector<OffsetCoord>& fieldCoords, int gravityDirection, const Node& fieldTransform);
  void Clear();

 private:
  MaterialPtr CreateMaterial(int gravityDirection) const;

  std::shared_ptr<GravityArrowConfig> _config;
  Ref<Node> _overlay;

  HEXFOLD_FIELDS(GravityArrowLayer, _config)
};

}  // namespace hexfold::mechanics
