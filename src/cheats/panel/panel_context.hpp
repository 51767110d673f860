#pragma once

#include <functional>
#include <utility>

#include "cheats/panel/cheat_tab.hpp"

namespace hexfold::cheats {

// The widgets in Dear ImGui, for one frame. A narrow screen is little over 400 units wide, so texts wrap and shrink.
class PanelContext final : public CheatContext {
 public:
  explicit PanelContext(std::function<void()> close) : _close(std::move(close)) {}

  void Label(const std::string& text) override;
  void Space(float height) override;
  bool Button(const std::string& text, CheatButton look) override;
  void SelectionGrid(std::span<const std::string> options, int columns, float height, int& selected) override;
  void Dropdown(const std::string& label, std::span<const std::string> options, DropdownState& state) override;
  void TextField(const std::string& label, std::string& text) override;
  void Close() override { _close(); }

 private:
  bool SizedButton(const std::string& text, float width, CheatButton look);

  std::function<void()> _close;
  // Captions change and repeat, so buttons are told apart by their order.
  int _buttonCount = 0;
};

}  // namespace hexfold::cheats
