/*
 * Bakes a mask of the tiles over the camera's view, hands it to a material as a texture, and
 * builds a mesh with quads only for the arrows that the mask lets through. The mesh and the
 * material take spacing, size and offset from the same settings, and `ArrowLattice` has to agree
 * with the shader, or the quads would miss the arrows. Positions go from lattice to board, world
 * and fractions of the view, and end in this node's space.
 */
#include "mechanics/gravity/gravity_arrow_layer.hpp"

#include <utility>

#include <glm/common.hpp>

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
  // Passed through as a vector, so that the board's position does not count and only its scale
  // changes the length. One radius for the whole hex presumes the same scale in both directions.
  const float radius = glm::length(boardToWorld.ApplyToVector({BoardModel::HexSize, 0}));
  return ArrowMask::Bake(centers, radius, view, config.MaskResolution, config.MaskFeather);
}

TexturePtr BuildMaskTexture(const ArrowMask& mask) {
  std::vector<Pixel> pixels(mask.Values.size());
  std::ranges::transform(mask.Values, pixels.begin(), [](std::uint8_t alpha) { return Pixel{255, 255, 255, alpha}; });
  return std::make_shared<Texture>(mask.Side, mask.Side, std::move(pixels));
}

// Where the shader puts its arrows, on the board: x counts lines, and y the arrows along a line.
Affine ArrowLattice(int gravityDirection, float spacing) {
  // For direction 1, straight down, x runs to the left and y downwards. With a spacing of 1 the
  // lines are one column step apart and the arrows one hex height, just like the tiles.
  const Vec2 downhill = GravityVector(gravityDirection) * spacing;
  return {Vec2{downhill.y, -downhill.x} * BoardModel::ColumnStep, downhill * BoardModel::HexHeight, Vec2{0}};
}

// The shader would fill one quad over the whole view, but a clear pixel costs a software rasteriser as much as any
// other. So the mesh has a quad for each arrow that the mask lets through, with that large quad's texture coordinates.
Mesh CreateArrowQuads(const Affine& latticeToUv, const Affine& uvToLayer, const ArrowMask& mask,
                      const GravityArrowConfig& config) {
  const float share = config.ArrowSize / config.Spacing;
  // Half the size of a quad in lattice steps. A size of 1 at a spacing of 1.5 reaches a third of a
  // step up and down. The limit of 1 before halving keeps a quad within its own step, so that
  // large arrows do not make neighbouring quads overlap.
  const Vec2 reach = glm::min(Vec2{share * BoardModel::HexHeight / BoardModel::ColumnStep, share}, 1.0F) / 2.0F;
  const Rect inView = latticeToUv.Inverse().Apply(Rect{0, 0, 1, 1});
  // One step more on each side takes in arrows whose centre is outside the view but whose quad
  // reaches into it, and the shift of the odd lines.
  const glm::ivec2 first = glm::floor(inView.Min() - 1.0F);
  const glm::ivec2 last = glm::ceil(inView.Max() + 1.0F);

  Mesh mesh;
  mesh.Name = "ArrowQuad";
  for (int line = first.x; line <= last.x; ++line) {
    for (int arrow = first.y; arrow <= last.y; ++arrow) {
      // `line & 1` is 1 for negative odd lines too. A shift by whole steps would land on the same
      // arrows, so only the fraction counts: 1.25 moves a line by 0.25.
      const Vec2 center = Vec2{line, arrow} - Vec2{0, (line & 1) != 0 ? glm::fract(config.Offset) : 0};
      if (!mask.ShowsAnythingIn(latticeToUv.Apply(Rect::FromCorners(center - reach, center + reach)))) continue;
      // Has to come before the corners are added, while the size of `Uvs` is still the index of
      // this quad's first corner. The second quad gets 4, 6, 5 and 6, 7, 5.
      for (const int corner : {0, 2, 1, 2, 3, 1}) mesh.Triangles.push_back(static_cast<int>(mesh.Uvs.size()) + corner);
      for (const Vec2& side : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
        mesh.Uvs.push_back(latticeToUv.Apply(center + side * reach));
        // Derived from the texture coordinate just added, so that the two cannot drift apart.
        mesh.Vertices.push_back(uvToLayer.Apply(mesh.Uvs.back()));
      }
    }
  }
  return mesh;
}

}  // namespace

void GravityArrowConfig::Validate(const ContentValue& source) const {
  constexpr float kLeastSpacing = 0.25F;
  constexpr int kMostResolution = 2048;
  // Halving the spacing gives about four times as many arrows to test and draw. The limit also
  // keeps the division by `Spacing` sound.
  source.Require(Spacing >= kLeastSpacing, "spacing", "at least 0.25");
  source.Require(ArrowSize > 0, "arrowSize", "a number above 0");
  // Small values need no check, as `ArrowMask::Bake` raises them to its own minimum.
  source.Require(MaskResolution <= kMostResolution, "maskResolution", "at most 2048");
}

void GravityArrowLayer::Build(const std::vector<OffsetCoord>& fieldCoords, int gravityDirection,
                              const Node& fieldTransform) {
  // Comes before the checks, so that a build that gives up leaves no arrows of an earlier round
  // behind.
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
  // The corner and then the size of the view in the board's space, measured in hex heights.
  material->SetVector("_View", Vec4{viewOnBoard.Min(), viewOnBoard.Size()} / BoardModel::HexHeight);

  const Affine uvToWorld = Affine::FromPose(view.Min(), 0, view.Size());
  // Read from right to left: lattice to board, board to world, world to fractions of the view.
  const Affine latticeToUv = uvToWorld.Inverse() * boardToWorld * ArrowLattice(gravityDirection, _config->Spacing);
  _overlay = &Node::Create("GravityArrowQuad", &GetNode());
  auto& renderer = _overlay->Add<MeshRenderer>();
  // The overlay is a child of this node, so the inverse takes out the node's own transform, which
  // would otherwise be applied twice.
  renderer.SetMesh(CreateArrowQuads(latticeToUv, GetNode().LocalToWorld().Inverse() * uvToWorld, mask, *_config));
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
  // Clockwise from the right, in radians: direction 0 gives 30 degrees, about 0.52.
  material->SetFloat("_Angle", ToRadians(GravityDegrees(gravityDirection)));
  return material;
}

}  // namespace hexfold::mechanics
