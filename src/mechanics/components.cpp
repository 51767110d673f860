#include "mechanics/components.hpp"

namespace hexfold::mechanics {

void RegisterMechanicsComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace hexfold::mechanics
