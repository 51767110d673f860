#include "ui/components.hpp"

namespace hexfold::ui {

void RegisterUiComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace hexfold::ui
