/*
 * Empties a frame's list and picks out what touches an area. Select walks batches, shapes and
 * indices in step, so shapes must lie in index order and their counts must add up to their
 * batch's.
 */
#include "engine/render/draw_list.hpp"

#include <utility>

namespace hexfold::inline engine {

void DrawList::Clear() {
  Time = 0;
  Vertices.clear();
  Indices.clear();
  Batches.clear();
  Shapes.clear();
}

void DrawList::Select(const Rect& area, std::vector<std::uint32_t>& indices, std::vector<Batch>& batches) const {
  indices.clear();
  batches.clear();
  auto shape = Shapes.begin();
  auto index = Indices.begin();
  for (Batch batch : Batches) {
    // The count restarts at zero and grows with the shapes kept: of 6, 6 and 12 indices, losing
    // the middle shape leaves 18.
    const auto end = index + std::exchange(batch.IndexCount, 0);
    for (; index != end; index += shape++->IndexCount) {
      if (!shape->Touches(area)) continue;
      indices.insert(indices.end(), index, index + shape->IndexCount);
      batch.IndexCount += shape->IndexCount;
    }
    if (batch.IndexCount > 0) batches.push_back(std::move(batch));
  }
}

}  // namespace hexfold::inline engine
