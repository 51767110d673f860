/*
 * Turns cell upgrades into the round's score. Each upgrade enters the tally and sends a pop with
 * its points, and the end of a chain or merge batch commits the gathered turn and announces the
 * total. The end of the round hands a single result to the skill service, and the next `Start`
 * replaces the tally and clears both flags.
 */
#include "mechanics/score/score_service.hpp"

#include <algorithm>
#include <utility>

#include "engine/tasks/waits.hpp"
#include "foundation/events/round_events.hpp"

namespace hexfold::mechanics {

ScoreService::ScoreService(IEventManager& events, const ILevelManager& levels, ISkillService& skill)
    : _events(events), _levels(levels), _skill(skill) {
  events.AddEventListeners(CustomEventType::Start, this, &ScoreService::OnStart);
  events.AddEventListeners(CustomEventType::CellUpgraded, this, &ScoreService::OnCellUpgraded);
  events.AddEventListeners(CustomEventType::ChainComplete, this, &ScoreService::Commit);
  events.AddEventListeners(CustomEventType::MergeBatchComplete, this, &ScoreService::Commit);
  events.AddEventListeners(CustomEventType::LevelComplete, this, &ScoreService::OnLevelComplete);
  events.AddEventListeners(CustomEventType::GameOver, this, &ScoreService::OnGameOver);
}

void ScoreService::OnStart() {
  // One whole-chain multiplier is enough to put the entire round in that mode.
  const bool scoresWholeChains = std::ranges::any_of(_levels.GetMultiplierConfigs(), [](const auto& config) {
    return config->ScopeMode == MultiplierScopeMode::WholeChain;
  });
  _tally = ScoreTally(scoresWholeChains ? MultiplierScopeMode::WholeChain : MultiplierScopeMode::SingleMerge);
  _roundResultSaved = false;
  _isFinal = false;
}

void ScoreService::OnCellUpgraded(const CellUpgradedEvent& upgrade) {
  if (_isFinal) return;
  _events.DispatchEvent(CustomEventType::ScorePop,
                        ScorePopEvent{.Coord = upgrade.Coord, .Amount = _tally.Add(upgrade)});
}

void ScoreService::Commit() {
  // A second commit for the same turn finds nothing gathered and announces nothing.
  if (!_isFinal && _tally.Commit()) {
    _events.DispatchEvent(CustomEventType::ScoreUpdated, ScoreUpdatedEvent{_tally.Score()});
  }
}

void ScoreService::OnLevelComplete() {
  // The flag goes up before the task runs, so neither a repeated `LevelComplete` nor a later
  // `GameOver` records another result.
  if (!std::exchange(_roundResultSaved, true)) RecordWinAsync().Forget("[ScoreService] RecordWinAsync failed: {0}");
}

void ScoreService::OnGameOver() {
  Commit();
  if (!std::exchange(_roundResultSaved, true)) _skill.OnRoundLost();
}

// The win can be announced in the middle of the merge that earns it, before that merge's points have arrived here.
Task<> ScoreService::RecordWinAsync() {
  co_await EndOfFrame();
  Commit();
  // Has to follow `Commit`, which does nothing once the score is final. Later upgrades are
  // ignored.
  _isFinal = true;
  _skill.SaveRoundScore(_tally.Score());
}

}  // namespace hexfold::mechanics
