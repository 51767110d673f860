#pragma once

#include <vector>

#include "engine/content/content_value.hpp"
#include "engine/motion/ease.hpp"

namespace hexfold::inline engine {

// A value over time. In content: a number, or keys such as [[0, 1], [0.2, 1.15, "OutBack"]].
struct Curve {
  struct Key {
    float Time = 0;
    float Value = 0;
    // How the value arrives from the key before.
    Ease Arrival = Ease::Linear;
  };

  static Curve Constant(float value) { return {{{0, value}}}; }
  static Curve EaseInOut() { return {{{0, 0}, {1, 1, Ease::InOutSine}}}; }

  // Holds the first and the last value outside the keys; 0 without keys.
  float Evaluate(float time) const;

  std::vector<Key> Keys;
};

void ReadContent(const ContentValue& source, Curve& curve);

}  // namespace hexfold::inline engine
