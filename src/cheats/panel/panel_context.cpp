/*
 * Draws the cheat widgets inside whatever ImGui window is open. Plain buttons, grid cells and
 * dropdown rows all end in SizedButton, which makes an unlabelled ImGui button and lays a wrapped,
 * shrinking caption over it. What must last between frames, such as the selection, the open
 * dropdown or the typed text, belongs to the caller and is changed through references.
 */
#include "cheats/panel/panel_context.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include <imgui.h>

#include "engine/debug_ui/debug_ui.hpp"
#include "foundation/utilities/text.hpp"

namespace hexfold::cheats {
namespace {

constexpr float kButtonFontSize = 26;
constexpr float kBigButtonFontSize = 32;
constexpr float kSmallestFontSize = 16;
constexpr float kRowLabelWidth = 150;
constexpr float kRowHeight = 55;
constexpr float kOptionHeight = 50;
constexpr float kDropdownWidth = 240;
constexpr float kTextFieldWidth = 220;
constexpr ImU32 kLitColor = IM_COL32(26, 133, 77, 255);

float TextWidth(const std::string& text) { return ImGui::CalcTextSize(text.c_str()).x; }

// A word that is too wide gets a line to itself.
std::vector<std::string> WrapWords(const std::string& text, float width) {
  std::vector<std::string> lines;
  for (const std::string_view word : Split(text, ' ')) {
    // Widths are measured in the current font, so the caller must set the font before it wraps.
    if (!lines.empty() && TextWidth(lines.back() + ' ' + std::string(word)) <= width) {
      lines.back().append(" ").append(word);
    } else {
      lines.emplace_back(word);
    }
  }
  return lines;
}

// Centres the text on the last widget, as large as fits.
void DrawCaption(const std::string& text, float fontSize, bool isBold) {
  constexpr float kMargin = 3;
  // The rectangle is that of the last item submitted, so nothing else may be submitted between the
  // button and its caption.
  const ImVec2 corner = ImGui::GetItemRectMin();
  const ImVec2 box = ImGui::GetItemRectSize();
  const DebugFont font(fontSize, isBold);

  const auto lines = WrapWords(text, box.x - 2 * kMargin);
  const float height = fontSize * static_cast<float>(lines.size());
  const auto isTooWide = [&](const std::string& line) { return TextWidth(line) > box.x - 2 * kMargin; };
  // Each smaller size wraps the text anew, since more words may then fit on a line. In a button 75
  // high, 69 are usable: three lines at size 32 need 96, and at 23 they need exactly 69 and fit.
  // At the smallest size the text is drawn even if it overflows.
  if (fontSize > kSmallestFontSize && (height > box.y - 2 * kMargin || std::ranges::any_of(lines, isTooWide))) {
    DrawCaption(text, fontSize - 1, isBold);
    return;
  }

  float y = corner.y + (box.y - height) / 2;
  for (const std::string& line : lines) {
    ImGui::GetWindowDrawList()->AddText({corner.x + (box.x - TextWidth(line)) / 2, y},
                                        ImGui::GetColorU32(ImGuiCol_Text), line.c_str());
    y += fontSize;
  }
}

// Returns the width that is left for the widget beside it.
float DrawRowLabel(const std::string& label, float wantedWidth) {
  const ImVec2 corner = ImGui::GetCursorScreenPos();
  ImGui::GetWindowDrawList()->AddText({corner.x, corner.y + (kRowHeight - ImGui::GetFontSize()) / 2},
                                      ImGui::GetColorU32(ImGuiCol_Text), label.c_str());
  // Text put on the draw list takes no room in the layout, so an empty item of the row's size
  // holds its place.
  ImGui::Dummy({kRowLabelWidth, kRowHeight});
  ImGui::SameLine();
  return std::min(wantedWidth, ImGui::GetContentRegionAvail().x);
}

}  // namespace

void PanelContext::Label(const std::string& text) { ImGui::TextWrapped("%s", text.c_str()); }

void PanelContext::Space(float height) { ImGui::SetCursorPosY(ImGui::GetCursorPosY() + height); }

bool PanelContext::Button(const std::string& text, CheatButton look) {
  return SizedButton(text, ImGui::GetContentRegionAvail().x, look);
}

bool PanelContext::SizedButton(const std::string& text, float width, CheatButton look) {
  // A finger leaves the pointer where it was lifted, so hovering must not show.
  const ImU32 color = look.IsLit ? kLitColor : ImGui::GetColorU32(ImGuiCol_Button);
  ImGui::PushStyleColor(ImGuiCol_Button, color);
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, color);
  // All buttons have the same ImGui label, so the pushed number is what gives each its own
  // identity.
  ImGui::PushID(++_buttonCount);
  ImGui::BeginDisabled(!look.IsEnabled);

  const bool isClicked = ImGui::Button("##button", {width, look.Height});
  // Buttons scrolled out of view skip the costly wrapping. The caption comes before EndDisabled so
  // that it fades along with a disabled button.
  if (ImGui::IsItemVisible()) DrawCaption(text, look.IsBig ? kBigButtonFontSize : kButtonFontSize, look.IsBig);

  ImGui::EndDisabled();
  ImGui::PopID();
  ImGui::PopStyleColor(2);
  return isClicked;
}

void PanelContext::SelectionGrid(std::span<const std::string> options, int columns, float height, int& selected) {
  const float gap = ImGui::GetStyle().ItemSpacing.x;
  // There is one gap fewer than there are columns, hence the gap added first. With 400 available,
  // a gap of 8 and 3 columns, each is 408 / 3 - 8 = 128 wide, and 3 * 128 + 2 * 8 = 400.
  const float width = (ImGui::GetContentRegionAvail().x + gap) / static_cast<float>(columns) - gap;
  for (int index = 0; const std::string& option : options) {
    if (index % columns != 0) ImGui::SameLine();
    // The colour is chosen before the click is known, so the clicked button lights up from the
    // next frame.
    if (SizedButton(option, width, {.Height = height, .IsLit = index == selected})) selected = index;
    ++index;
  }
}

void PanelContext::Dropdown(const std::string& label, std::span<const std::string> options, DropdownState& state) {
  // There must be at least one option. An index past the end falls back to the last one: 7 among 3
  // options becomes 2.
  state.Index = std::clamp(state.Index, 0, static_cast<int>(options.size()) - 1);
  const float width = DrawRowLabel(label, kDropdownWidth);
  const std::string& current = options[static_cast<std::size_t>(state.Index)];
  if (SizedButton(current + "  ▼", width, {.Height = kRowHeight})) state.IsOpen = !state.IsOpen;
  if (!state.IsOpen) return;

  for (int index = 0; const std::string& option : options) {
    // Assigning a fresh state also closes the list, as IsOpen defaults to false. The rows left in
    // this frame are still drawn.
    if (Button(option, {.Height = kOptionHeight, .IsLit = index == state.Index})) state = {.Index = index};
    ++index;
  }
}

void PanelContext::TextField(const std::string& label, std::string& text) {
  std::array<char, 32> buffer{};
  // At most 31 characters are copied, which leaves the zero at the end in place. The caller's text
  // is replaced only when the field reports an edit.
  text.copy(buffer.data(), buffer.size() - 1);

  ImGui::SetNextItemWidth(DrawRowLabel(label, kTextFieldWidth));
  // An input's height is the font size plus twice this padding, which makes it kRowHeight.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {12, (kRowHeight - ImGui::GetFontSize()) / 2});
  if (ImGui::InputText(("##" + label).c_str(), buffer.data(), buffer.size(), ImGuiInputTextFlags_AutoSelectAll)) {
    text = buffer.data();
  }
  ImGui::PopStyleVar();
}

}  // namespace hexfold::cheats
