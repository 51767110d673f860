#pragma once

#include <span>
#include <vector>

#include "ui/hud/goals/goal_bar_factory.hpp"
#include "ui/hud/goals/goal_icon_config.hpp"

namespace hexfold::ui {

// Keeps one bar for each goal of the round.
//
// It must subscribe before the round scope exists. The goal manager sends `GoalUpdated` from inside its own handlers
// of `Start` and `ScoreUpdated`, and by then the old bars must be gone and the new score known.
class GoalsHUDManager : public Component {
 public:
  void Construct(IEventManager& events);

 protected:
  void OnStarted() override;

 private:
  void OnGameStart();
  void OnGoalUpdated(const GoalUpdatedEvent& update);
  void OnScoreUpdated(const ScoreUpdatedEvent& update) { _currentScore = update.Score; }
  void BuildBars(std::span<const GoalProgress> progresses);
  void RefreshBars(std::span<const GoalProgress> progresses);
  int GetCurrent(const GoalProgress& progress) const;

  Ref<Node> _container;
  Ref<GoalBarFactory> _factory;
  std::shared_ptr<GoalIconConfig> _iconConfig;

  std::vector<Ref<GoalBarView>> _bars;
  int _currentScore = 0;

  HEXFOLD_FIELDS(GoalsHUDManager, _container, _factory, _iconConfig)
};

}  // namespace hexfold::ui
