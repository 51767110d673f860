/*
 * Advances a 64-bit state and scrambles it; each derived value costs one draw, but an empty
 * integer range costs none.
 */
#include "engine/base/random.hpp"

#include "engine/base/math.hpp"

namespace hexfold::inline engine {

namespace {
// A float has 24 bits of precision.
constexpr std::uint32_t kFloatSteps = 1U << 24U;
}  // namespace

std::uint64_t Random::Next() {
  std::uint64_t bits = _state += 0x9E3779B97F4A7C15ULL;
  bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9ULL;
  bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBULL;
  return bits ^ (bits >> 31U);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the difference can overflow an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float min, float max) {
  // The extra step lets the quotient reach 1, and so `max`.
  return Lerp(min, max, static_cast<float>(Next() % (kFloatSteps + 1)) / kFloatSteps);
}

float Random::Value() { return static_cast<float>(Next() % kFloatSteps) / kFloatSteps; }

}  // namespace hexfold::inline engine
