#pragma once

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace hexfold::inline engine {

// A flat-top hexagon around its node's origin that a point query can find.
class HexCollider : public Component {
 public:
  // The running collider under a world point; of several, the one that comes last in the tree.
  static HexCollider* At(Vec2 worldPoint);

  bool Contains(Vec2 worldPoint) const;

 private:
  // From the centre to a corner.
  float _radius = 1;

  HEXFOLD_FIELDS(HexCollider, _radius)
};

bool IsInFlatTopHex(Vec2 offsetFromCenter, float radius);

}  // namespace hexfold::inline engine
