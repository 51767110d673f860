#include "mechanics/gravity/gravity_arrow_layer.hpp"

#include <utility>

#include "board/model/board_model.hpp"
#include "engine/base/log.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/space/camera.hpp"
#include "mechanics/gravity/arrow_mask.hpp"
#include "mechanics/gravity/gravity_config.hpp"

namespace hexfold::mechanics {

namespace {

using board::BoardModel;

ArrowMask BakeMaskOf(const std::vector<OffsetCoord>& tiles, const Affine& boardToWorld, const Rect& view,
                     const GravityArrowConfig& config) {
  std::vector<Vec2> centers;
  centers.reserve(tiles.size());
  for (const OffsetCoord tile : tiles) centers.push_back(boardToWorld.Apply(BoardModel::OffsetToWorld(tile)));
  const float radius = glm::length(boardToWorld.ApplyToVector({BoardModel::HexSize, 0}));
  return ArrowMask::Bake(centers, radius, view, config.MaskResolution, config.MaskFeather);
}

TexturePtr BuildMaskTexture(const ArrowMask& mask) {
  std::vector<Pixel> pixels(mask.Values.size());
  std::ranges::transform(mask.Values, pixels.begin(), [](std::uint8_t alpha) { return Pixel{255, 255, 255, alpha}; });
  return std::make_shared<Texture>(mask.Side, mask.Side, std::move(pixels));
}

// Covers a part of the view, given in fractions of it. Those are also its texture coordinates.
Mesh CreateQuad(const Rect& view, const Rect& part) {
  Mesh quad{.Name = "ArrowQuad",
            .Vertices = {},
            .Uvs = {part.Min(), {part.Max().x, part.Y}, {part.X, part.Max().y}, part.Max()},
            .Triangles = {0, 2, 1, 2, 3, 1}};
  for (const Vec2& uv : quad.Uvs) quad.Vertices.push_back(view.Min() + uv * view.Size());
  return quad;
}

}  // namespace

void GravityArrowConfig::Validate(const ContentValue& source) const {
  constexpr int kMostResolution = 2048;
  source.Require(Spacing > 0, "spacing", "a number above 0");
  source.Require(ArrowSize > 0, "arrowSize", "a number above 0");
  source.Require(MaskResolution <= kMostResolution, "maskResolution", "at most 2048");
}

void GravityArrowLayer::Build(const std::vector<OffsetCoord>& fieldCoords, int gravityDirection,
                              const Node& fieldTransform) {
  Clear();
  if (!_config || !_config->ArrowSprite || !_config->ArrowShader) {
    Log::Warning("[GravityArrowLayer] Config, ArrowSprite або ArrowShader не задано.");
    return;
  }
  const Camera* camera = Camera::Main();
  if (camera == nullptr) {
    Log::Error("[GravityArrowLayer] Camera.main is null.");
    return;
  }

  const Rect view = camera->View();
  const Affine boardToWorld = fieldTransform.LocalToWorld();
  const ArrowMask mask = BakeMaskOf(fieldCoords, boardToWorld, view, *_config);
  const Rect viewOnBoard = boardToWorld.Inverse().Apply(view);
  const MaterialPtr material = CreateMaterial(gravityDirection);
  material->SetTexture("_MaskTex", BuildMaskTexture(mask));
  material->SetVector("_View", Vec4{viewOnBoard.Min(), viewOnBoard.Size()} / BoardModel::HexHeight);

  _overlay = &Node::Create("GravityArrowQuad", &GetNode());
  auto& renderer = _overlay->Add<MeshRenderer>();
  // Most of the view is masked out, and a clear pixel costs a software rasteriser as much as any other.
  renderer.SetMesh(CreateQuad(GetNode().LocalToWorld().Inverse().Apply(view), mask.VisibleBounds()));
  renderer.SetMaterial(material);
  renderer.SetSorting(_config->SortingLayerName, _config->SortingOrder);
}

void GravityArrowLayer::Clear() {
  if (const Ref<Node> overlay = std::exchange(_overlay, nullptr)) overlay->Destroy();
}

MaterialPtr GravityArrowLayer::CreateMaterial(int gravityDirection) const {
  auto material = std::make_shared<Material>(_config->ArrowShader);
  material->SetTexture("_MainTex", _config->ArrowSprite);
  material->SetColor("_Color", _config->ArrowColor);
  material->SetFloat("_Spacing", _config->Spacing);
  material->SetFloat("_ArrowSize", _config->ArrowSize);
  material->SetFloat("_Offset", _config->Offset);
  material->SetFloat("_BottomMargin", _config->BottomMargin);
  material->SetFloat("_TopMargin", _config->TopMargin);
  material->SetFloat("_Angle", ToRadians(GravityDegrees(gravityDirection)));
  return material;
}

}  // namespace hexfold::mechanics
