#include "mechanics/gravity/blick_wave_tile.hpp"

#include "engine/scene/node.hpp"

namespace hexfold::mechanics {

void BlickWaveTile::OnCreated() {
  if (!_image) _image = GetNode().Find<Image>();
}

void BlickWaveTile::Play(float delay, float from, float to, float duration, Ease ease) {
  _handle.Cancel();
  _handle = Tween::Value(from, to, duration, [this](float offset) { Show(offset); })
                .WithEase(ease)
                .WithDelay(delay)
                .BoundTo(*this)
                .OnComplete([this] { Show(_idleOffset); })
                .Play();
}

void BlickWaveTile::SetIdle(float offset) {
  _idleOffset = offset;
  Show(offset);
}

void BlickWaveTile::StopAndReset() {
  _handle.Cancel();
  Show(_idleOffset);
}

void BlickWaveTile::Show(float offset) {
  if (!_image || !_image->GetMaterial()) return;
  // Between waves the band is off the tile, and the whole board would be drawn over for nothing.
  _image->SetEnabled(std::abs(offset) < 1);
  if (_image->IsEnabled()) _image->OwnMaterial().SetFloat("_TopOffset", offset);
}

}  // namespace hexfold::mechanics
