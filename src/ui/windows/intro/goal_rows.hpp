/*
 * Declares a goal row of the level intro and the asset that makes such rows. Filling a row and
 * starting its growth are separate calls, so the owner decides when the row begins to appear.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/image.hpp"
#include "engine/graphics/label.hpp"
#include "engine/motion/ease.hpp"
#include "engine/scene/template.hpp"
#include "ui/hud/goals/goal_icon_config.hpp"

namespace hexfold::ui {

// One goal of the level intro.
class EnterLevelWindowGoalView : public Component {
 public:
  void Setup(SpritePtr icon, int target);
  // Grows from nothing.
  void PlayAppear(float delay);

 private:
  Ref<Image> _icon;
  Ref<Label> _targetText;
  std::string _prefix;
  float _appearDuration = 0.28F;
  // Goes a little past full size before it settles.
  Ease _appearEase = Ease::OutBack;

  HEXFOLD_FIELDS(EnterLevelWindowGoalView, _icon, _targetText, _prefix, _appearDuration, _appearEase)
};

class EnterLevelWindowGoalsFactory : public Asset {
 public:
  // None when the goal's type has no template.
  EnterLevelWindowGoalView* Create(const GoalBase& goal, Node& parent) const;

  void Validate(const ContentValue& source) const;

 private:
  // For goals of type Score; the other types share the one below.
  TemplatePtr _scoreRow;
  TemplatePtr _numberRow;
  // May be empty, and rows then come without an icon.
  std::shared_ptr<GoalIconConfig> _iconConfig;

  HEXFOLD_FIELDS(EnterLevelWindowGoalsFactory, _scoreRow, _numberRow, _iconConfig)
};

}  // namespace hexfold::ui
