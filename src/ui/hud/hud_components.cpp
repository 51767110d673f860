/*
 * Hands the HUD's component types to the registry it is given: the root controller and layout
 * anchors, the buttons, the counters, the goal bars, the coin effects and the boosters. Each `Add`
 * names its type as a template argument, which is why the headers of all these components are
 * included here. `HUDLayoutRegistry` comes with the layout header but is not added, being the
 * service that the anchors register with.
 */
#include "ui/hud/hud_components.hpp"

#include "ui/hud/boosters/booster_button.hpp"
#include "ui/hud/boosters/booster_selection_hint.hpp"
#include "ui/hud/boosters/boosters_panel.hpp"
#include "ui/hud/buttons/hud_button_controller.hpp"
#include "ui/hud/buttons/play_core_mechanic.hpp"
#include "ui/hud/buttons/window_buttons.hpp"
#include "ui/hud/coins/extra_slot_coin_flight.hpp"
#include "ui/hud/coins/merge_burst_view.hpp"
#include "ui/hud/counters/currency_bar_view.hpp"
#include "ui/hud/counters/energy_view.hpp"
#include "ui/hud/goals/goals_hud_manager.hpp"
#include "ui/hud/roots/hud_controller.hpp"
#include "ui/hud/roots/hud_layout.hpp"

namespace hexfold::ui {

void RegisterHudComponents(ComponentRegistry& registry) {
  registry.Add<HUDController>();
  registry.Add<HUDLayoutAnchors>();
  registry.Add<HUDButtonController>();
  registry.Add<PauseButton>();
  registry.Add<PlayCoreMechanic>();
  registry.Add<SettingsButton>();
  registry.Add<ShopButton>();
  registry.Add<CurrencyBarView>();
  registry.Add<EnergyView>();
  registry.Add<CrownBarView>();
  registry.Add<GoalBarFactory>();
  registry.Add<GoalBarView>();
  registry.Add<GoalsHUDManager>();
  registry.Add<ExtraSlotCoinFlight>();
  registry.Add<MergeBurstView>();
  registry.Add<BoosterButton>();
  registry.Add<BoosterSelectionHint>();
  registry.Add<BoostersPanel>();
}

}  // namespace hexfold::ui
