#pragma once

#include "engine/base/describe.hpp"

namespace hexfold::inline engine {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(Ease, Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InBack, OutBack, InOutBack)
// clang-format on

// Maps 0 to 0 and 1 to 1. In between the result is not clamped: the back eases overshoot.
float Evaluate(Ease ease, float t);

}  // namespace hexfold::inline engine
