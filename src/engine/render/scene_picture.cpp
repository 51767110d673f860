/*
 * Walks the scene tree and paints it, back to front, into one draw list. Meshes outside every
 * canvas are gathered and sorted first, then merged into the canvases' draw order. Each canvas is
 * painted by a recursive walk that carries the transform and alpha down, and a mesh inside a
 * canvas is drawn by that walk like any other component.
 */
#include "engine/render/scene_picture.hpp"

#include <algorithm>
#include <tuple>

#include "engine/base/log.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/painter.hpp"
#include "engine/scene/world.hpp"
#include "engine/space/camera.hpp"
#include "engine/space/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"

namespace hexfold::inline engine {

namespace {

// Below this, even a full channel rounds to 0 out of 255 when `Painter` packs it.
constexpr float kInvisibleAlpha = 0.5F / 255;

float GroupAlpha(const Node& node) {
  const auto* group = node.Find<CanvasGroup>();
  return group != nullptr ? group->Alpha : 1;
}

// A node's components come before its children, so children are painted over their parent.
// Returning early skips the whole subtree. Alphas multiply on the way down: a group of 0.5 inside
// one of 0.4 draws at 0.2.
void PaintSubtree(const Node& node, const Affine& parentToScreen, float parentAlpha, Painter& painter) {
  if (!node.IsActive()) return;
  const float alpha = parentAlpha * GroupAlpha(node);
  if (alpha < kInvisibleAlpha) return;
  const Affine toScreen = parentToScreen * node.LocalToParent();
  if (toScreen.IsFlat()) return;

  painter.MoveTo(toScreen, alpha);
  for (const auto& component : node.Components()) {
    if (!component->IsRunning()) continue;
    try {
      component->OnDraw(painter);
    } catch (const std::exception& error) {
      Log::Error("'{0}' cannot be drawn and is switched off: {1}", node.Name(), error.what());
      // Switched off, so that the error is not logged again in every frame. Shapes added before
      // the throw stay in the list.
      component->SetEnabled(false);
    }
  }
  for (const auto& child : node.Children()) PaintSubtree(*child, toScreen, alpha, painter);
}

void PaintCanvas(const Canvas& canvas, Painter& painter) {
  const Node& node = canvas.GetNode();
  // `PaintSubtree` applies the node's own transform, so the walk starts from its parent's.
  // Starting from the node's would apply it twice.
  const Affine parentToWorld = node.Parent() != nullptr ? node.Parent()->LocalToWorld() : Affine{};
  PaintSubtree(node, canvas.WorldToScreen() * parentToWorld, 1, painter);
}

void PaintMesh(MeshRenderer& mesh, Painter& painter) {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return;
  painter.MoveTo(camera->WorldToScreen() * mesh.GetNode().LocalToWorld(), 1);
  mesh.OnDraw(painter);
}

void CollectFreeMeshes(const Node& node, std::vector<MeshRenderer*>& meshes) {
  // Stops at a canvas, whose subtree `PaintCanvas` draws. Going on would draw its meshes twice.
  if (!node.IsActive() || node.Find<Canvas>() != nullptr) return;
  if (auto* mesh = node.Find<MeshRenderer>(); mesh != nullptr && mesh->IsRunning()) meshes.push_back(mesh);
  for (const auto& child : node.Children()) CollectFreeMeshes(*child, meshes);
}

std::pair<int, int> DepthOf(const MeshRenderer* mesh) { return {mesh->SortingLayer(), mesh->SortingOrder()}; }

bool IsBehind(const MeshRenderer* mesh, const Canvas& canvas) {
  // A camera canvas counts as layer 0. Against a canvas of order 5, a mesh at (-1, 100) is behind,
  // while one at (0, 5) ties and is drawn later, over it.
  return canvas.Mode() == RenderMode::Overlay || DepthOf(mesh) < std::pair(0, canvas.SortingOrder());
}

}  // namespace

void CollectScene(DrawList& list) {
  list.Clear();
  list.ScreenSize = Screen::Current().Size;
  Painter painter(list);

  std::vector<MeshRenderer*> meshes;
  for (const Node* root : World::Current().Roots()) CollectFreeMeshes(*root, meshes);
  // Stable, so meshes of equal depth keep their order in the tree.
  std::ranges::stable_sort(meshes, {}, DepthOf);

  auto mesh = meshes.begin();
  for (const Canvas* canvas : Canvas::InDrawOrder()) {
    // The iterator never goes back, so each mesh is painted once, before the first canvas that it
    // is behind.
    for (; mesh != meshes.end() && IsBehind(*mesh, *canvas); ++mesh) PaintMesh(**mesh, painter);
    PaintCanvas(*canvas, painter);
  }
  for (; mesh != meshes.end(); ++mesh) PaintMesh(**mesh, painter);
  // `Painter` drops an empty batch only when another is begun, so the last one may still be empty
  // and would count as a draw call.
  std::erase_if(list.Batches, [](const Batch& batch) { return batch.IndexCount == 0; });
}

}  // namespace hexfold::inline engine
