/*
 * Maps a share of the way, from 0 to 1, to an eased share. Besides the linear case, only the "in"
 * forms are written out, and `Out` and `InOut` derive the rest from them.
 */
#include "engine/motion/ease.hpp"

#include "engine/base/math.hpp"

namespace hexfold::inline engine {

namespace {

float SineIn(float t) { return 1 - std::cos(t * kPi / 2); }
float QuadIn(float t) { return t * t; }
float CubicIn(float t) { return t * t * t; }
float BackIn(float t) {
  constexpr float kOvershoot = 1.70158F;
  // Dips below 0 first: 0.5 gives about -0.088. `Out` turns that into an overshoot above 1, so
  // callers must allow for both.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Two half-size copies meet at 0.5. With `QuadIn`, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Evaluate(Ease ease, float t) {
  // Returns the ends exactly, without rounding from the formulas.
  if (t == 0 || t == 1) return t;
  // clang-format off
  switch (ease) {
    case Ease::Linear:     return t;
    case Ease::InSine:     return SineIn(t);
    case Ease::OutSine:    return Out(SineIn, t);
    case Ease::InOutSine:  return InOut(SineIn, t);
    case Ease::InQuad:     return QuadIn(t);
    case Ease::OutQuad:    return Out(QuadIn, t);
    case Ease::InOutQuad:  return InOut(QuadIn, t);
    case Ease::InCubic:    return CubicIn(t);
    case Ease::OutCubic:   return Out(CubicIn, t);
    case Ease::InOutCubic: return InOut(CubicIn, t);
    case Ease::InBack:     return BackIn(t);
    case Ease::OutBack:    return Out(BackIn, t);
    case Ease::InOutBack:  return InOut(BackIn, t);
  }
  // clang-format on
  return t;
}

}  // namespace hexfold::inline engine
