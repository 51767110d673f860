/*
 * Checks a mesh on its way in, so that `OnDraw` can hand its lists to `Painter::AddTriangles`,
 * which reads a texture coordinate for each vertex without checking.
 */
#include "engine/render/mesh_renderer.hpp"

#include <stdexcept>
#include <utility>

#include "engine/render/painter.hpp"

namespace hexfold::inline engine {

void MeshRenderer::SetMesh(Mesh mesh) {
  const auto isVertex = [&mesh](int index) { return index >= 0 && std::cmp_less(index, mesh.Vertices.size()); };
  if (mesh.Uvs.size() != mesh.Vertices.size() || mesh.Triangles.size() % 3 != 0 ||
      !std::ranges::all_of(mesh.Triangles, isVertex)) {
    throw std::invalid_argument("The vertices, texture coordinates and triangles of a mesh must fit each other.");
  }
  // Moved only after the checks, so a rejected mesh leaves the previous one in place.
  _mesh = std::move(mesh);
}

void MeshRenderer::SetSorting(std::string_view layerName, int order) {
  // "Foreground" gives 1 - 0 = 1, "Background" gives 0 - 1 = -1, and any other name gives 0.
  _sortingLayer = static_cast<int>(layerName == "Foreground") - static_cast<int>(layerName == "Background");
  _sortingOrder = order;
}

void MeshRenderer::OnDraw(Painter& painter) {
  // Without a shader, `Use` would fall back to the built-in material rather than draw nothing.
  if (!_material || !_material->GetShader()) return;
  painter.Use(_material);
  painter.AddTriangles(_mesh.Vertices, _mesh.Uvs, _mesh.Triangles);
}

}  // namespace hexfold::inline engine
