#pragma once

#include "engine/scene/template.hpp"
#include "mechanics/conveyors/trail_path.hpp"

namespace hexfold::mechanics {

// Marks the tiles that belong to a ring. Its node lies in board units, below the cells.
class ConveyorBelt final : public Component {
 public:
  void Lay(const TrailPath& path);
  void Clear() { GetNode().DestroyChildren(); }

  void Validate(const ContentValue& source) const;

 private:
  // On each tile, and from each tile to the neighbour that follows it. Both point up.
  TemplatePtr _tilePrefab;
  TemplatePtr _linkPrefab;

  HEXFOLD_FIELDS(ConveyorBelt, _tilePrefab, _linkPrefab)
};

}  // namespace hexfold::mechanics
