#pragma once

#include <span>
#include <vector>

#include "board/contracts/round_rules.hpp"
#include "foundation/events/board_events.hpp"
#include "foundation/events/round_events.hpp"
#include "mechanics/levels/level_manager.hpp"

namespace hexfold::mechanics {

class IGoalManager : public board::IGoalProgressStore {
 public:
  // In the level's order. Good until the next round starts.
  virtual std::span<const GoalProgress> Progresses() const = 0;
};

// Follows the level's goals, and sends `LevelComplete` when the last is met. That may be in the middle of a merge. A
// level without goals is never won.
class GoalManager final : public IGoalManager, public Object {
 public:
  GoalManager(IEventManager& events, const ILevelManager& levels);

  std::span<const GoalProgress> Progresses() const override { return _progresses; }
  std::vector<int> SnapshotGoalProgresses() const override;
  // Ignores a list of another length. Meets no goal and wins no round.
  void RestoreProgresses(const std::vector<int>& values) override;

 private:
  void OnStart();
  void OnGameOver() { _isRoundOver = true; }
  void OnCellUpgraded(const CellUpgradedEvent& upgrade);
  void OnScoreUpdated(const ScoreUpdatedEvent& update);

  void AnnounceChange(const std::vector<GoalProgress>& changed);
  void AnnounceProgress();

  IEventManager& _events;
  const ILevelManager& _levels;
  std::vector<GoalProgress> _progresses;
  bool _isRoundOver = false;
};

}  // namespace hexfold::mechanics
