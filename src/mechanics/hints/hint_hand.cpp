/*
 * Plays the hint hand as one tween sequence per cycle, whose last step starts the next. The loop
 * therefore runs until the handle in `_cycle` is cancelled, which is why showing and hiding both
 * go through `Stop`.
 */
#include "mechanics/hints/hint_hand.hpp"

namespace hexfold::mechanics {

void HintHandAnimation::Play(Vec2 from, Vec2 to) {
  Stop();
  PlayCycle(from, to);
}

void HintHandAnimation::Stop() {
  _cycle.Cancel();
  // A cycle cancelled in mid-tap can leave the node shrunk, so the scale is put back.
  GetNode().SetScale(_baseScale);
}

void HintHandAnimation::PlayCycle(Vec2 from, Vec2 to) {
  GetNode().SetPosition(from);
  Sequence cycle;
  AppendTap(cycle);
  cycle.Append(Tween::Move(GetNode(), from, to, _moveDuration).WithEase(Ease::InOutSine));
  AppendTap(cycle);
  // The tween does nothing but wait. With the default durations a cycle takes 4 × 0.12 + 0.7 +
  // 0.35 = 1.53 seconds.
  cycle.Append(Tween(_loopGap, [](float) {}).OnComplete([this, from, to] { PlayCycle(from, to); }));
  _cycle = cycle.BoundTo(*this).Play();
}

void HintHandAnimation::AppendTap(Sequence& cycle) const {
  const Vec2 pressed = _baseScale * _tapScale;
  cycle.Append(Tween::Scale(GetNode(), _baseScale, pressed, _tapDuration).WithEase(Ease::OutQuad));
  cycle.Append(Tween::Scale(GetNode(), pressed, _baseScale, _tapDuration).WithEase(Ease::OutQuad));
}

void HintHandView::Show(Vec2 from, Vec2 to) {
  GetNode().SetActive(true);
  // Cells that arrived since the last hint would cover the hand.
  GetNode().BringToFront();
  _animation->Play(from, to);
}

void HintHandView::Hide() {
  _animation->Stop();
  GetNode().SetActive(false);
}

}  // namespace hexfold::mechanics
