/*
 * Gathers the registrations of the windows, the HUD and two style components into one call, all on
 * the same registry.
 */
#include "ui/components.hpp"

#include "ui/hud/hud_components.hpp"
#include "ui/style/multi_effect_controller.hpp"
#include "ui/style/text_layer_styles.hpp"
#include "ui/windows/window_components.hpp"

namespace hexfold::ui {

void RegisterUiComponents(ComponentRegistry& registry) {
  RegisterWindowComponents(registry);
  RegisterHudComponents(registry);
  registry.Add<MultiEffectController>();
  registry.Add<TextLayerStylesHelper>();
}

}  // namespace hexfold::ui
