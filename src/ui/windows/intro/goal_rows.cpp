/*
 * Builds the goal rows of the level intro: the factory picks a template by the goal's type,
 * instantiates it under the given parent and has the row fill in its icon and target. The growth
 * is started separately, by PlayAppear.
 */
#include "ui/windows/intro/goal_rows.hpp"

#include "engine/base/log.hpp"
#include "engine/motion/tween.hpp"
#include "ui/widgets/optional_parts.hpp"

namespace hexfold::ui {

void EnterLevelWindowGoalView::Setup(SpritePtr icon, int target) {
  if (_icon) {
    // Tested before the move below empties the pointer.
    _icon->SetEnabled(icon != nullptr);
    _icon->SetSprite(std::move(icon));
  }
  // A prefix of "x" and a target of 12 give "x12".
  SetText(_targetText, Format("{0}{1}", _prefix, target));
}

void EnterLevelWindowGoalView::PlayAppear(float delay) {
  Tween::Scale(GetNode(), Vec2{0}, Vec2{1}, _appearDuration).WithEase(_appearEase).WithDelay(delay).Play();
}

EnterLevelWindowGoalView* EnterLevelWindowGoalsFactory::Create(const GoalBase& goal, Node& parent) const {
  const TemplatePtr& row = goal.Type == GoalType::Score ? _scoreRow : _numberRow;
  if (!row) {
    Log::Warning("[EnterLevelWindowGoalsFactory] No row template for the goal type {0}.", goal.Type);
    return nullptr;
  }
  auto* view = row->Instantiate(&parent).Find<EnterLevelWindowGoalView>();
  // Used without a test, because Validate requires the view on the template's prototype.
  view->Setup(_iconConfig ? _iconConfig->GetIcon(goal) : nullptr, goal.GetTarget());
  return view;
}

void EnterLevelWindowGoalsFactory::Validate(const ContentValue& source) const {
  const auto isRow = [](const TemplatePtr& row) {
    // An empty template passes, as Create handles that case itself.
    return !row || row->Prototype().Find<EnterLevelWindowGoalView>() != nullptr;
  };
  source.Require(isRow(_scoreRow), "scoreRow", "a template with an EnterLevelWindowGoalView");
  source.Require(isRow(_numberRow), "numberRow", "a template with an EnterLevelWindowGoalView");
}

}  // namespace hexfold::ui
