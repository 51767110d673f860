#include "ui/components.hpp"

#include "ui/hud/hud_components.hpp"
#include "ui/windows/window_components.hpp"

namespace hexfold::ui {

void RegisterUiComponents(ComponentRegistry& registry) {
  RegisterWindowComponents(registry);
  RegisterHudComponents(registry);
}

}  // namespace hexfold::ui
