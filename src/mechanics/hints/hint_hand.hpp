#pragma once

#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"

namespace hexfold::mechanics {

// Acts out a move, over and over: tap, drag, tap, pause.
class HintHandAnimation : public Component {
 public:
  // The positions are in the parent's space.
  void Play(Vec2 from, Vec2 to);
  void Stop();
  bool IsPlaying() const { return _cycle.IsActive(); }

 private:
  void OnCreated() override { _baseScale = GetNode().Scale(); }
  void PlayCycle(Vec2 from, Vec2 to);
  void AppendTap(Sequence& cycle) const;

  float _moveDuration = 0.7F;
  // Of each half of a tap.
  float _tapDuration = 0.12F;
  float _loopGap = 0.35F;
  float _tapScale = 0.85F;

  Vec2 _baseScale{1};
  TweenHandle _cycle;

  HEXFOLD_FIELDS(HintHandAnimation, _moveDuration, _tapDuration, _loopGap, _tapScale)
};

class HintHandView : public Component {
 public:
  void Show(Vec2 from, Vec2 to);
  void Hide();

 private:
  void OnCreated() override { GetNode().SetActive(false); }

  Ref<HintHandAnimation> _animation;

  HEXFOLD_FIELDS(HintHandView, _animation)
};

}  // namespace hexfold::mechanics
