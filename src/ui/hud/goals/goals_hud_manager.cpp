/*
 * The first `GoalUpdated` of a round builds the bars, and later ones only rewrite their numbers.
 * An empty `_bars` is what marks a round without bars, so clearing it at `Start` leads to the
 * rebuild. A `ScoreUpdated` only stores the score, which reaches the score goal's bar with the
 * next `GoalUpdated`.
 */
#include "ui/hud/goals/goals_hud_manager.hpp"

#include "foundation/scopes/injection.hpp"

namespace hexfold::ui {

void GoalsHUDManager::OnStarted() { InjectFromApplication(GetNode()); }

void GoalsHUDManager::Construct(IEventManager& events) {
  events.AddEventListeners(CustomEventType::Start, this, &GoalsHUDManager::OnGameStart);
  events.AddEventListeners(CustomEventType::GoalUpdated, this, &GoalsHUDManager::OnGoalUpdated);
  events.AddEventListeners(CustomEventType::ScoreUpdated, this, &GoalsHUDManager::OnScoreUpdated);
}

void GoalsHUDManager::OnGameStart() {
  _currentScore = 0;
  // The exchange empties `_bars` before the first bar is destroyed, and the loop keeps the old
  // list alive until its end.
  for (const Ref<GoalBarView>& bar : std::exchange(_bars, {})) _factory->Destroy(bar);
}

void GoalsHUDManager::OnGoalUpdated(const GoalUpdatedEvent& update) {
  if (_bars.empty()) {
    BuildBars(update.Progresses);
  } else {
    RefreshBars(update.Progresses);
  }
}

void GoalsHUDManager::BuildBars(std::span<const GoalProgress> progresses) {
  for (const GoalProgress& progress : progresses) {
    const GoalBase& goal = *progress.Definition;
    GoalBarView& bar =
        goal.Type == GoalType::Score ? _factory->CreateCrown(*_container) : _factory->Create(*_container);
    bar.Setup(_iconConfig ? _iconConfig->GetIcon(goal) : nullptr, goal.Type, GetCurrent(progress), progress.Target());
    _bars.emplace_back(&bar);
  }
}

void GoalsHUDManager::RefreshBars(std::span<const GoalProgress> progresses) {
  // Bars and progresses are paired by index, so the goals must keep their order within a round.
  // The shorter list ends the loop.
  for (std::size_t i = 0; i < std::min(_bars.size(), progresses.size()); ++i) {
    _bars[i]->UpdateValues(GetCurrent(progresses[i]), progresses[i].Target());
  }
}

// A goal's own progress stops at its target, while the crown bar counts on.
int GoalsHUDManager::GetCurrent(const GoalProgress& progress) const {
  return progress.Definition->Type == GoalType::Score ? _currentScore : progress.Current;
}

}  // namespace hexfold::ui
