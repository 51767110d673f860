/*
 * Gives spawners a running state that the round's ending switches off, and provides the turn
 * count, chance roll and tile pick that draw on the gameplay random source.
 */
#include "mechanics/round/round_spawner.hpp"

#include "engine/base/random.hpp"

namespace hexfold::mechanics {

RoundSpawner::RoundSpawner(IEventManager& events, board::RoundLifetime& round) {
  events.AddEventListeners(CustomEventType::GameOver, this, &RoundSpawner::StopRunning);
  events.AddEventListeners(CustomEventType::LevelComplete, this, &RoundSpawner::StopRunning);
  round.Ended.Add(this, &RoundSpawner::StopRunning);
}

void RoundSpawner::StartRunning() {
  _running.Renew();
  _isRunning = true;
}

void RoundSpawner::StopRunning() {
  // Lowered before the cancellation, so that code woken by it already sees `IsRunning` as false.
  _isRunning = false;
  _running.Cancel();
}

bool SpawnTurnCounter::CountTurn(const SpawnPlan& plan) {
  // With `FrequencyTurns` at 3, two calls return false and the third rolls. A plan that is not a
  // streak leaves the count untouched.
  if (!plan.IsStreak() || ++_turns < plan.FrequencyTurns) return false;
  _turns = 0;
  return RollChance(plan.SpawnProbability);
}

bool RollChance(float chance) { return GameplayRandom().Range(0.0F, 1.0F) <= chance; }

std::optional<OffsetCoord> PickTile(const std::vector<OffsetCoord>& tiles) {
  if (tiles.empty()) return std::nullopt;
  return GameplayRandom().Pick(tiles);
}

}  // namespace hexfold::mechanics
