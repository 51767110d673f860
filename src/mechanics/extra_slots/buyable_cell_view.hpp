#pragma once

#include <string>

#include "engine/graphics/label.hpp"
#include "engine/motion/animator.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "foundation/values/coords.hpp"

namespace hexfold::mechanics {

// A locked tile with its price. Any of its parts may be missing.
class BuyableCellView final : public Component {
 public:
  void Setup(OffsetCoord coord, int cost);
  // Plays the opening clip, and throws the lock away.
  void PlayConvert();

  OffsetCoord Coord() const { return _coord; }

 protected:
  void OnCreated() override;

 private:
  Ref<Label> _priceText;
  Ref<Animator> _animator;
  std::string _convertTrigger = "Convert";

  Ref<Node> _lockRt;
  TweenHandle _flyHandle;
  OffsetCoord _coord;

  HEXFOLD_FIELDS(BuyableCellView, _priceText, _animator, _convertTrigger)
};

}  // namespace hexfold::mechanics
