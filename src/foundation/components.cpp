#include "foundation/components.hpp"

namespace hexfold::inline foundation {

void RegisterFoundationComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace hexfold::inline foundation
