/*
 * Writes the current segment and level name across the top of the screen on each update, once a
 * level has a name and the tester's switch is on. The text starts at size 32 and shrinks until it
 * fits.
 */
#include "cheats/overlays/cheat_debug_hud.hpp"

#include <imgui.h>

#include "engine/base/format.hpp"
#include "engine/debug_ui/debug_ui.hpp"

namespace hexfold::cheats {
namespace {

void DrawLevelName(const std::string& text, float fontSize) {
  constexpr float kSideMargins = 40;
  constexpr float kTop = 5;
  const DebugFont font(fontSize, true);
  const float screenWidth = DebugUi::Size().x;
  const float width = ImGui::CalcTextSize(text.c_str()).x;
  // Each retry takes off 2, so a long name goes 32, 30 and so on down to 14, which is below 15 and
  // is drawn however wide it is.
  if (width > screenWidth - kSideMargins && fontSize >= 15) {
    DrawLevelName(text, fontSize - 2);
  } else {
    ImGui::GetBackgroundDrawList()->AddText({(screenWidth - width) / 2, kTop}, IM_COL32(255, 235, 4, 255),
                                            text.c_str());
  }
}

}  // namespace

void CheatDebugHUD::OnUpdate() {
  if (_cheats == nullptr || _cheats->CurrentLevelName.empty() || !_cheats->ShowLevelName()) return;
  DebugUi::Current().Draw(
      [this] { DrawLevelName(Format("[{0}] {1}", _cheats->CurrentSegment, _cheats->CurrentLevelName), 32); });
}

}  // namespace hexfold::cheats
