#include "app/components.hpp"

namespace hexfold::app {

void RegisterAppComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace hexfold::app
