#pragma once

#include "engine/graphics/image.hpp"
#include "engine/motion/tween.hpp"

namespace hexfold::mechanics {

// The glint on one tile: a band of light that an offset from -1 to 1 carries along the node's up axis.
class BlickWaveTile final : public Component {
 public:
  // One sweep, in place of any that is running. `from` shows during the delay.
  void Play(float delay, float from, float to, float duration, Ease ease);
  void SetIdle(float offset);
  void StopAndReset();

 private:
  void OnCreated() override;
  void Show(float offset);

  Ref<Image> _image;
  TweenHandle _handle;
  float _idleOffset = 0;

  HEXFOLD_FIELDS(BlickWaveTile, _image)
};

}  // namespace hexfold::mechanics
