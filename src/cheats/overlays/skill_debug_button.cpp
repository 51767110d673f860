/*
 * Shows a box with the recent scores, their average and the current segment in the middle of the
 * screen. A click on the node's button flips a flag, and while it is set each update builds the
 * text afresh.
 */
#include "cheats/overlays/skill_debug_button.hpp"

#include <fmt/ranges.h>
#include <imgui.h>

#include "engine/debug_ui/debug_ui.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"

namespace hexfold::cheats {
namespace {

void DrawCentredBox(const std::string& text) {
  constexpr float kInset = 16;
  const DebugFont font(28);
  const Vec2 screen = DebugUi::Size();
  // Two insets go to the box's padding and two stay free at the screen's edges: on a screen 400
  // wide, text wraps at 336 and the box is at most 368.
  const float wrapWidth = screen.x - 4 * kInset;
  const ImVec2 size = ImGui::CalcTextSize(text.c_str(), nullptr, false, wrapWidth);
  const ImVec2 corner{(screen.x - size.x) / 2, (screen.y - size.y) / 2};

  ImDrawList& picture = *ImGui::GetBackgroundDrawList();
  picture.AddRectFilled({corner.x - kInset, corner.y - kInset},
                        {corner.x + size.x + kInset, corner.y + size.y + kInset}, IM_COL32(0, 0, 0, 235), 12);
  picture.AddText(ImGui::GetFont(), ImGui::GetFontSize(), corner, IM_COL32_WHITE, text.c_str(), nullptr, wrapWidth);
}

}  // namespace

std::string SkillSummary(const mechanics::ISkillService& skill) {
  const std::vector<int>& scores = skill.RecentScores();
  return Format("Last {0} rounds: {1}\nAverage: {2:F0}\nSegment: {3}", scores.size(),
                fmt::to_string(fmt::join(scores, ", ")), mechanics::AverageScore(scores), skill.CurrentSegment());
}

void SkillDebugButton::OnCreated() {
  // Without a Button on the node nothing is subscribed and the box stays hidden.
  if (auto* button = GetNode().Find<Button>()) button->OnClick.Add(this, [this] { _visible = !_visible; });
}

void SkillDebugButton::OnUpdate() {
  if (_visible && _skill != nullptr) DebugUi::Current().Draw([this] { DrawCentredBox(SkillSummary(*_skill)); });
}

}  // namespace hexfold::cheats
