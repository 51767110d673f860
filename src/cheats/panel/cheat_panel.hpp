#pragma once

#include <string>
#include <vector>

#include "cheats/panel/cheat_tab.hpp"
#include "cheats/panel/corner_taps.hpp"
#include "engine/scene/component.hpp"
#include "foundation/events/event_manager.hpp"
#include "foundation/values/hud_state.hpp"

namespace hexfold::cheats {

// The testers' panel. It is in every build, and opens by `CornerTaps` or from the settings window.
class CheatPanel : public Component {
 public:
  void Construct(IEventManager& events);
  // In the toolbar's order. They must outlive the panel.
  void SetTabs(std::vector<ICheatTab*> tabs);

  void Show() { SetShowPanel(true); }
  bool ShowPanel() const { return _showPanel; }
  // The board's input is locked for as long as the panel is open.
  void SetShowPanel(bool show);

 protected:
  void OnUpdate() override;

 private:
  void OnShowHUD(HUDState hud) { _wasMainScreenEntered |= hud == HUDState::Main; }
  void WatchGesture();
  void DrawWindow();
  void DrawTabs(CheatContext& context);

  std::vector<ICheatTab*> _tabs;
  std::vector<std::string> _tabNames;
  IEventManager* _eventManager = nullptr;
  CornerTaps _gesture;
  int _selectedTab = 0;
  bool _showPanel = false;
  // Before that the save, which the tabs read, may not be loaded.
  bool _wasMainScreenEntered = false;
};

}  // namespace hexfold::cheats
