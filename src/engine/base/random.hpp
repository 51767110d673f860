#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/ambient.hpp"

namespace hexfold::inline engine {

// Our own generator (SplitMix64), so that one seed gives the same game with every standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : _state(seed) {}

  std::uint64_t Next();
  // From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  // Both ends included.
  float Range(float min, float max);
  // From 0 up to but not including 1.
  float Value();

  // One of the items, of which there must be at least one.
  template <class List>
  const auto& Pick(const List& items) {
    return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
  }

  // Puts the items in a random order, with one draw for each but the first.
  template <class List>
  void Shuffle(List& items) {
    for (int count = static_cast<int>(std::size(items)); count > 1; --count) {
      std::swap(items[Range(0, count)], items[count - 1]);
    }
  }

 private:
  std::uint64_t _state;
};

// Looks and sounds draw from a generator of their own, so that changing them never changes how a round plays.
struct Randomness : Ambient<Randomness> {
  explicit Randomness(std::uint64_t seed) : Gameplay(seed), Cosmetic(~seed) {}

  Random Gameplay;
  Random Cosmetic;
};

inline Random& GameplayRandom() { return Randomness::Current().Gameplay; }
inline Random& CosmeticRandom() { return Randomness::Current().Cosmetic; }

}  // namespace hexfold::inline engine
