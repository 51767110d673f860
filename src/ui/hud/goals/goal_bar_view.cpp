/*
 * Draws a goal's progress into its parts; `Setup` ends in the virtual `UpdateValues`, so a derived
 * bar's version runs.
 */
#include "ui/hud/goals/goal_bar_view.hpp"

#include "engine/scene/node.hpp"

namespace hexfold::ui {

void GoalBarView::Setup(SpritePtr icon, GoalType goalType, int current, int target) {
  SetType(goalType);
  if (_icon) {
    // Tested before the move below empties `icon`.
    _icon->SetEnabled(icon != nullptr);
    _icon->SetSprite(std::move(icon));
  }
  UpdateValues(current, target);
}

void GoalBarView::UpdateValues(int current, int target) {
  if (!_currentText) return;
  _currentText->SetText(Format("{0}{1}{2}", current, _pointerText, target));
  // 3 of 12 fills 0.25; a target of 0 counts as full.
  if (_slider) _slider->SetValue(target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 1);
  if (_completeOverlay) _completeOverlay->SetActive(current >= target);
}

}  // namespace hexfold::ui
