#pragma once

#include "engine/tasks/task.hpp"
#include "foundation/events/event_manager.hpp"
#include "mechanics/levels/level_manager.hpp"
#include "mechanics/score/score_tally.hpp"
#include "mechanics/skill/skill_service.hpp"

namespace hexfold::mechanics {

class IScoreService {
 public:
  virtual ~IScoreService() = default;

  // Without the points of a chain that is still running.
  virtual int CurrentScore() const = 0;
};

// Keeps the round's score, announces it after every turn, and hands the round's result to the skill service.
class ScoreService final : public IScoreService, public Object {
 public:
  ScoreService(IEventManager& events, const ILevelManager& levels, ISkillService& skill);

  int CurrentScore() const override { return _tally.Score(); }

 private:
  void OnStart();
  void OnCellUpgraded(const CellUpgradedEvent& upgrade);
  void Commit();
  void OnLevelComplete();
  void OnGameOver();
  Task<> RecordWinAsync();

  IEventManager& _events;
  const ILevelManager& _levels;
  ISkillService& _skill;
  ScoreTally _tally;
  bool _roundResultSaved = false;
  // The won round's score has been recorded, and is the one the player is shown from then on.
  bool _isFinal = false;
};

}  // namespace hexfold::mechanics
