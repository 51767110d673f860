/*
 * Turns cell upgrades and score changes into progress on the level's goals. Each start rebuilds
 * the list; the two handlers then update the unfinished goals that match and pass copies of them
 * to `AnnounceChange`. That sends the progress first, then the goals just met, and last the win.
 * `_isRoundOver` is set by a loss or a win and blocks a further win until the next start.
 */
#include "mechanics/goals/goal_manager.hpp"

#include <algorithm>

namespace hexfold::mechanics {

GoalManager::GoalManager(IEventManager& events, const ILevelManager& levels) : _events(events), _levels(levels) {
  events.AddEventListeners(CustomEventType::Start, this, &GoalManager::OnStart);
  events.AddEventListeners(CustomEventType::CellUpgraded, this, &GoalManager::OnCellUpgraded);
  events.AddEventListeners(CustomEventType::ScoreUpdated, this, &GoalManager::OnScoreUpdated);
  // Heard before the score service commits a lost round's last points, which must not win it.
  events.AddEventListeners(CustomEventType::GameOver, this, &GoalManager::OnGameOver);
}

std::vector<int> GoalManager::SnapshotGoalProgresses() const {
  std::vector<int> values(_progresses.size());
  std::ranges::transform(_progresses, values.begin(), &GoalProgress::Current);
  return values;
}

void GoalManager::RestoreProgresses(const std::vector<int>& values) {
  if (values.size() != _progresses.size()) return;
  for (std::size_t i = 0; i < values.size(); ++i) _progresses[i].Set(values[i]);
  AnnounceProgress();
}

void GoalManager::OnStart() {
  _isRoundOver = false;
  _progresses.clear();
  for (const auto& goal : _levels.GetGoals()) _progresses.push_back({.Definition = goal});
  AnnounceProgress();
}

void GoalManager::OnCellUpgraded(const CellUpgradedEvent& upgrade) {
  std::vector<GoalProgress> changed;
  for (GoalProgress& progress : _progresses) {
    const GoalBase& goal = *progress.Definition;
    // Passing over finished goals keeps `GoalCompleted` from going out again at each further
    // upgrade.
    if (goal.Type != GoalType::Number || goal.TargetCell != upgrade.NewType || progress.IsComplete()) continue;
    progress.Add(1);
    changed.push_back(progress);
  }
  AnnounceChange(changed);
}

void GoalManager::OnScoreUpdated(const ScoreUpdatedEvent& update) {
  std::vector<GoalProgress> changed;
  for (GoalProgress& progress : _progresses) {
    // A score goal that has been met stays as it is, even if a later update brings a lower score.
    if (progress.Definition->Type != GoalType::Score || progress.IsComplete()) continue;
    progress.Set(update.Score);
    changed.push_back(progress);
  }
  AnnounceChange(changed);
}

void GoalManager::AnnounceChange(const std::vector<GoalProgress>& changed) {
  if (changed.empty()) return;
  AnnounceProgress();
  for (const GoalProgress& progress : changed) {
    if (progress.IsComplete()) _events.DispatchEvent(CustomEventType::GoalCompleted, GoalCompletedEvent{progress});
  }
  // `all_of` also holds for an empty list, but the early return above keeps a level without goals
  // from getting here. The flag is set before the event, so that a listener that causes more
  // progress cannot set off a second win.
  if (!_isRoundOver && std::ranges::all_of(_progresses, &GoalProgress::IsComplete)) {
    _isRoundOver = true;
    _events.DispatchEvent(CustomEventType::LevelComplete);
  }
}

void GoalManager::AnnounceProgress() {
  _events.DispatchEvent(CustomEventType::GoalUpdated, GoalUpdatedEvent{_progresses});
}

}  // namespace hexfold::mechanics
