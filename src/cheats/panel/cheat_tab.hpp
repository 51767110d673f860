#pragma once

#include <span>
#include <string>
#include <string_view>

namespace hexfold::cheats {

struct CheatButton {
  float Height = 60;
  bool IsBig = false;
  // Tinted green.
  bool IsLit = false;
  bool IsEnabled = true;
};

struct DropdownState {
  int Index = 0;
  bool IsOpen = false;
};

// What a tab draws with, from top to bottom, anew in every frame. Sizes are in reference units.
class CheatContext {
 public:
  virtual ~CheatContext() = default;

  virtual void Label(const std::string& text) = 0;
  virtual void Space(float height) = 0;
  // True when it was clicked.
  virtual bool Button(const std::string& text, CheatButton look) = 0;
  virtual void SelectionGrid(std::span<const std::string> options, int columns, float height, int& selected) = 0;
  virtual void Dropdown(const std::string& label, std::span<const std::string> options, DropdownState& state) = 0;
  virtual void TextField(const std::string& label, std::string& text) = 0;

  // Hides the panel.
  virtual void Close() = 0;
};

class ICheatTab {
 public:
  virtual ~ICheatTab() = default;

  virtual std::string_view Name() const = 0;
  virtual void Draw(CheatContext& context) = 0;
};

}  // namespace hexfold::cheats
