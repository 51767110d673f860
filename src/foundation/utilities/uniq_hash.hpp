#pragma once

#include <cstdint>

// The ids that tell cell views apart.
namespace hexfold::inline foundation::UniqHash {

// From 1 to 2147483645, and never the same twice.
std::uint64_t Generate();
// Ids issued before may then be issued again.
void Clear();

}  // namespace hexfold::inline foundation::UniqHash
