/*
 * Registers the shared widgets, the layer components, and the windows with their item views, one
 * call per concrete type.
 */
#include "ui/windows/window_components.hpp"

#include "ui/widgets/button_click_animation.hpp"
#include "ui/widgets/button_views.hpp"
#include "ui/widgets/fitters.hpp"
#include "ui/windows/core/window_layers.hpp"
#include "ui/windows/intro/enter_level_window.hpp"
#include "ui/windows/menus/pause_windows.hpp"
#include "ui/windows/menus/settings_window.hpp"
#include "ui/windows/outcome/continue_window.hpp"
#include "ui/windows/outcome/game_over.hpp"
#include "ui/windows/outcome/win_window.hpp"
#include "ui/windows/popup/in_core_popup.hpp"
#include "ui/windows/store/bank_window.hpp"
#include "ui/windows/store/offer_window.hpp"

namespace hexfold::ui {

void RegisterWindowComponents(ComponentRegistry& registry) {
  registry.Add<AdRewardButtonView>();
  registry.Add<ArtboardFitter>();
  registry.Add<CoverScaler>();
  registry.Add<PriceButtonView>();
  registry.Add<UIButtonClickAnimation>();

  registry.Add<WindowsLayerContainer>();
  registry.Add<WindowsShadow>();

  // Item views are registered apart from their windows, because they sit in templates of their
  // own: BankWindow instantiates a row and then looks for the BankItemView in it.
  registry.Add<BankItemView>();
  registry.Add<BankWindow>();
  registry.Add<ContinueWindow>();
  registry.Add<EnterLevelWindow>();
  registry.Add<EnterLevelWindowGoalView>();
  registry.Add<GameOverWindow>();
  // Only the concrete block view is listed, as its two bases have pure virtual methods and cannot
  // be created. A further kind of popup block would add its own view beside it.
  registry.Add<GravityInfoBlockView>();
  registry.Add<InCorePopupWindowView>();
  registry.Add<LeaveRoundWindow>();
  registry.Add<OfferWindow>();
  registry.Add<PauseWindow>();
  registry.Add<RestartRoundWindow>();
  registry.Add<SettingsToggleView>();
  registry.Add<SettingsWindow>();
  registry.Add<WinWindow>();
}

}  // namespace hexfold::ui
