/*
 * Declares the maker of goal bars: the interface covers plain bars, and the concrete class adds
 * the crown bar and a check of its templates.
 */
#pragma once

#include "engine/scene/template.hpp"
#include "ui/hud/goals/crown_bar_view.hpp"

namespace hexfold::ui {

class IGoalBarFactory {
 public:
  virtual ~IGoalBarFactory() = default;

  virtual GoalBarView& Create(Node& parent) = 0;
  virtual void Destroy(const Ref<GoalBarView>& bar) = 0;
};

class GoalBarFactory : public Component, public IGoalBarFactory {
 public:
  GoalBarView& Create(Node& parent) override;
  CrownBarView& CreateCrown(Node& parent);
  // Takes crown bars too, since a `CrownBarView` is a `GoalBarView`.
  void Destroy(const Ref<GoalBarView>& bar) override;

  void Validate(const ContentValue& source) const;

 private:
  TemplatePtr _barTemplate;
  TemplatePtr _crownBarTemplate;

  HEXFOLD_FIELDS(GoalBarFactory, _barTemplate, _crownBarTemplate)
};

}  // namespace hexfold::ui
