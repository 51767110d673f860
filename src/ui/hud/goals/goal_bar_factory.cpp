/*
 * Builds a bar by instantiating its template below the parent and returning the view found on the
 * new node. Both creators dereference the template and the view directly, so they rely on what
 * `Validate` demands.
 */
#include "ui/hud/goals/goal_bar_factory.hpp"

namespace hexfold::ui {

GoalBarView& GoalBarFactory::Create(Node& parent) { return *_barTemplate->Instantiate(&parent).Find<GoalBarView>(); }

CrownBarView& GoalBarFactory::CreateCrown(Node& parent) {
  return *_crownBarTemplate->Instantiate(&parent).Find<CrownBarView>();
}

void GoalBarFactory::Destroy(const Ref<GoalBarView>& bar) {
  if (bar) bar->GetNode().Destroy();
}

void GoalBarFactory::Validate(const ContentValue& source) const {
  // The prototype is enough for this check, so no instance is made.
  if (!_barTemplate || _barTemplate->Prototype().Find<GoalBarView>() == nullptr) {
    source.Fail("a barTemplate that has a GoalBarView");
  }
  if (!_crownBarTemplate || _crownBarTemplate->Prototype().Find<CrownBarView>() == nullptr) {
    source.Fail("a crownBarTemplate that has a CrownBarView");
  }
}

}  // namespace hexfold::ui
