#include "foundation/utilities/uniq_hash.hpp"

#include <random>

namespace hexfold::inline foundation::UniqHash {

namespace {

// This generator gives every number from 1 to 2147483646 once before it repeats, so no list of issued ids need grow.
std::minstd_rand sequence;

}  // namespace

std::uint64_t Generate() {
  const std::uint64_t id = sequence();
  return id == std::minstd_rand::max() ? sequence() : id;
}

void Clear() { sequence.seed(); }

}  // namespace hexfold::inline foundation::UniqHash
