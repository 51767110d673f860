#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

namespace hexfold::inline engine {

struct Mesh {
  std::string Name;
  std::vector<Vec2> Vertices;
  // One for each vertex. A shader sees them as `vLocal`.
  std::vector<Vec2> Uvs;
  // Three indices each, wound either way.
  std::vector<int> Triangles;
};

// Draws a mesh with a material's shader. On a node outside every canvas it lives in the main camera's space, and is
// sorted among the camera's canvases: by layer, then by order, and over a canvas that it ties with.
class MeshRenderer : public Component {
 public:
  // Throws `std::invalid_argument` when the lists do not fit each other.
  void SetMesh(Mesh mesh);
  const MaterialPtr& GetMaterial() const { return _material; }
  void SetMaterial(MaterialPtr material) { _material = std::move(material); }

  // "Background" is behind and "Foreground" in front of every camera canvas. Any other name is the canvases' layer.
  void SetSorting(std::string_view layerName, int order);
  int SortingLayer() const { return _sortingLayer; }
  int SortingOrder() const { return _sortingOrder; }

  void OnDraw(Painter& painter) override;

 private:
  Mesh _mesh;
  MaterialPtr _material;
  int _sortingLayer = 0;
  int _sortingOrder = 0;
};

}  // namespace hexfold::inline engine
