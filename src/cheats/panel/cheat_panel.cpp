/*
 * Watches for the opening gesture and, while the panel is shown, draws a window with a close
 * button, a row of tabs and the selected tab. Opening and closing both pass through SetShowPanel,
 * which keeps the input lock in step with the flag. The gesture is ignored until the HUD has
 * entered its main state once.
 */
#include "cheats/panel/cheat_panel.hpp"

#include <optional>
#include <utility>

#include <imgui.h>

#include "cheats/panel/panel_context.hpp"
#include "engine/base/scope_guard.hpp"
#include "engine/debug_ui/debug_ui.hpp"
#include "engine/input/input.hpp"
#include "engine/space/screen.hpp"
#include "engine/tasks/frame_clock.hpp"

namespace hexfold::cheats {
namespace {

constexpr float kPanelShare = 0.9F;
constexpr float kTitleFontSize = 24;
constexpr float kToolbarHeight = 70;
constexpr ImU32 kPanelColor = IM_COL32(18, 15, 41, 255);

std::optional<Vec2> PressOfThisFrame() {
  const Input& input = Input::Current();
  // A touch that has just begun is taken before the mouse, so a frame yields one press at most.
  if (!input.Touches().empty() && input.Touches().front().Phase == TouchPhase::Began) {
    return input.Touches().front().Position;
  }
  if (input.Mouse().WentDown) return input.Mouse().Position;
  return std::nullopt;
}

}  // namespace

void CheatPanel::SetTabs(std::vector<ICheatTab*> tabs) {
  _tabs = std::move(tabs);
  _tabNames.clear();
  for (const ICheatTab* tab : _tabs) _tabNames.emplace_back(tab->Name());
}

void CheatPanel::Construct(IEventManager& events) {
  _eventManager = &events;
  events.AddEventListeners(CustomEventType::ShowHUD, this, &CheatPanel::OnShowHUD);
}

void CheatPanel::SetShowPanel(bool show) {
  // A call that changes nothing sends no event, so completing the gesture with the panel already
  // open does not lock the input twice.
  if (std::exchange(_showPanel, show) == show || _eventManager == nullptr) return;
  _eventManager->DispatchEvent(show ? CustomEventType::LockInput : CustomEventType::UnlockInput);
}

void CheatPanel::OnUpdate() {
  if (_wasMainScreenEntered) WatchGesture();
  if (_showPanel) DebugUi::Current().Draw([this] { DrawWindow(); });
}

void CheatPanel::WatchGesture() {
  const auto press = PressOfThisFrame();
  if (press && _gesture.Press(*press, Screen::Current().Size, TimeNow(TimeKind::Unscaled))) Show();
}

void CheatPanel::DrawWindow() {
  const Vec2 screen = DebugUi::Size();
  ImGui::SetNextWindowPos({screen.x / 2, screen.y / 2}, ImGuiCond_Always, {0.5F, 0.5F});
  ImGui::SetNextWindowSize({screen.x * kPanelShare, screen.y * kPanelShare});
  {
    const DebugFont titleFont(kTitleFontSize);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, kPanelColor);
    ImGui::Begin("CHEATS", nullptr, ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    ImGui::PopStyleColor();
  }
  // ImGui wants End after every Begin, whatever Begin returns. Declared before the font below, the
  // guard is destroyed after it, so that font is gone before the window ends.
  const ScopeGuard endWindow(ImGui::End);
  const DebugFont font(DebugUi::kDefaultFontSize);

  PanelContext context([this] { SetShowPanel(false); });
  if (context.Button("Close", {})) context.Close();
  if (_tabs.empty()) {
    context.Label("No cheat tabs registered.");
  } else {
    DrawTabs(context);
  }
}

void CheatPanel::DrawTabs(CheatContext& context) {
  const int previousTab = _selectedTab;
  context.Space(10);
  context.SelectionGrid(_tabNames, static_cast<int>(_tabs.size()), kToolbarHeight, _selectedTab);
  context.Space(15);

  ImGui::BeginChild("tab");
  const ScopeGuard endChild(ImGui::EndChild);
  // All tabs share one child window, so without this a new tab would start at the scroll position
  // of the last.
  if (_selectedTab != previousTab) ImGui::SetScrollY(0);
  _tabs.at(static_cast<std::size_t>(_selectedTab))->Draw(context);
}

}  // namespace hexfold::cheats
