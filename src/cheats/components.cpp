#include "cheats/components.hpp"

namespace hexfold::cheats {

void RegisterCheatsComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace hexfold::cheats
