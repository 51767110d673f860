/*
 * Shows the price of a locked tile, and on conversion triggers the animator and throws the lock to
 * a random spot. The clip and the flight of the lock run side by side, and either is skipped when
 * its part is missing.
 */
#include "mechanics/extra_slots/buyable_cell_view.hpp"

#include "engine/base/format.hpp"
#include "engine/base/random.hpp"

namespace hexfold::mechanics {

namespace {

constexpr std::string_view kLockPath = "SpentObject/[I] Image/[l] Lock";
// In the space of the lock's parent.
constexpr Vec2 kLockBaseTarget{-179, -202.5F};
constexpr float kLockScatter = 60;
constexpr float kLockShakeDelay = 0.2F;
constexpr float kLockFlyDuration = 0.13F;

Vec2 RandomPointInCircle(float radius) {
  const float angle = CosmeticRandom().Range(0.0F, 2 * kPi);
  // The square root spreads the points evenly over the area, where a plain random radius would
  // crowd them at the centre. A value of 0.25 gives half the radius.
  return Vec2{std::cos(angle), std::sin(angle)} * radius * std::sqrt(CosmeticRandom().Value());
}

}  // namespace

void BuyableCellView::OnCreated() { _lockRt = GetNode().FindChild(kLockPath); }

void BuyableCellView::Setup(OffsetCoord coord, int cost) {
  _coord = coord;
  if (_priceText) _priceText->SetText(Format("{0:N0}", cost));
}

void BuyableCellView::PlayConvert() {
  if (_animator) _animator->SetTrigger(_convertTrigger);
  // Stops an earlier flight, so that two tweens never pull at the lock together.
  _flyHandle.Cancel();
  if (!_lockRt) return;
  const Vec2 target = kLockBaseTarget + RandomPointInCircle(kLockScatter);
  _flyHandle = Tween::Move(*_lockRt, _lockRt->Position(), target, kLockFlyDuration)
                   .WithDelay(kLockShakeDelay)
                   .WithEase(Ease::OutCubic)
                   .Play();
}

}  // namespace hexfold::mechanics
