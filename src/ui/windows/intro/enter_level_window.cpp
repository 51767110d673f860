/*
 * Fills the level intro from its data, plays the window's show, then lets the goal rows grow one
 * after another and asks for a tap. The binding comes before the base class's show, so the window
 * appears with its texts in place and only the rows held at scale zero.
 */
#include "ui/windows/intro/enter_level_window.hpp"

#include "ui/widgets/gravity_arrow.hpp"
#include "ui/widgets/optional_parts.hpp"

namespace hexfold::ui {

void EnterLevelWindow::Construct(IEventManager& events, const EnterLevelWindowGoalsFactory& goalsFactory,
                                 ILocalizationService& localization) {
  TapWindow::Construct(events, localization);
  _goalsFactory = &goalsFactory;
}

Task<> EnterLevelWindow::ShowAsync(WindowAnimation animation, meta::WindowDataPtr data) {
  std::vector<Ref<EnterLevelWindowGoalView>> rows;
  // Hidden first, as BindGravity can only show it.
  SetShown(_gravitySection, false);
  // With no data, or data of another type, nothing is bound, but the tap is still asked for, so
  // the window can be closed.
  if (const auto* level = dynamic_cast<const EnterLevelWindowData*>(data.get())) {
    rows = BuildGoalRows(*level);
    BindGravity(*level);
    BindMergeRule(*level);
  }

  co_await TapWindow::ShowAsync(animation, data);

  float delay = 0;
  for (const auto& row : rows) {
    row->PlayAppear(delay);
    // With the default of 0.07, the third row starts after 0.14 seconds. The tap doesn't wait for
    // the rows to finish.
    delay += _goalAppearStagger;
  }
  SetTapToStartActive(true);
}

std::vector<Ref<EnterLevelWindowGoalView>> EnterLevelWindow::BuildGoalRows(const EnterLevelWindowData& level) {
  std::vector<Ref<EnterLevelWindowGoalView>> rows;
  if (!_goalsContainer) return rows;
  _goalsContainer->DestroyChildren();
  for (const auto& goal : level.Goals) {
    EnterLevelWindowGoalView* row = goal ? _goalsFactory->Create(*goal, *_goalsContainer) : nullptr;
    // Goals without a row are dropped here, so they leave no gap in the stagger.
    if (row == nullptr) continue;
    row->GetNode().SetScale(0);
    rows.emplace_back(row);
  }
  return rows;
}

void EnterLevelWindow::BindGravity(const EnterLevelWindowData& level) {
  if (!level.HasGravity) return;
  SetShown(_gravitySection, true);
  SetText(_gravityText, Localization().Get("Gravity_enter_short", level.GravityFrequencyTurns));
  if (_gravityArrow) _gravityArrow->SetRotation(GravityArrowAngle(level.GravityDirection));
}

void EnterLevelWindow::BindMergeRule(const EnterLevelWindowData& level) {
  SetText(_mergeText, Localization().Get("intro_merge_rule", level.CountMatch));
  // At most one cell is shown; a multiplier other than these two hides both.
  SetShown(_doubledCell, level.MergeMultiplier == MergeMultiplierValue::X2);
  SetShown(_quadrupledCell, level.MergeMultiplier == MergeMultiplierValue::X4);
}

void EnterLevelWindow::OnTapped() {
  // The callback captures the event manager and not this, so it needs nothing of a window whose
  // node is destroyed after its hide.
  CloseThen([&events = Events()] { events.DispatchEvent(CustomEventType::EnterLevelWindowClosed); });
}

}  // namespace hexfold::ui
