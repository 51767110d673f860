#pragma once

#include "engine/graphics/image.hpp"
#include "engine/graphics/label.hpp"
#include "engine/ui/slider.hpp"
#include "foundation/values/goals.hpp"

namespace hexfold::ui {

// One goal's progress: its icon, a fill, the two numbers, and a mark once it is reached.
class GoalBarView : public Component {
 public:
  virtual void Setup(SpritePtr icon, GoalType goalType, int current, int target);
  virtual void UpdateValues(int current, int target);

  GoalType Type() const { return _goalType; }

 protected:
  void SetType(GoalType goalType) { _goalType = goalType; }

 private:
  Ref<Image> _icon;
  Ref<Label> _currentText;
  Ref<Node> _completeOverlay;
  Ref<Slider> _slider;
  // Stands between the two numbers.
  std::string _pointerText;

  GoalType _goalType = GoalType::Score;

  HEXFOLD_FIELDS(GoalBarView, _icon, _currentText, _completeOverlay, _slider, _pointerText)
};

}  // namespace hexfold::ui
