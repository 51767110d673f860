/*
 * Counts moves and, once enough have been made, lets the cells slide when a chain completes.
 * `OnMovePerformed` only counts; `OnTurn` either starts a pass or has the deferred spawn resolved
 * at once. A pass waits for a still board, shifts the cells and only then resolves the spawn.
 * `_isGravityRunning` allows one pass at a time, and `_isRunning` holds back counting and passes
 * outside a round.
 */
#include "mechanics/gravity/gravity_system.hpp"

#include "board/field/input_lock.hpp"
#include "engine/base/scope_guard.hpp"
#include "engine/tasks/waits.hpp"
#include "mechanics/round/system_pass.hpp"

namespace hexfold::mechanics {

GravitySystem::GravitySystem(IEventManager& events, const ILevelManager& levels,
                             const board::GeneralConfig& generalConfig, board::IFieldGravityLayer& field,
                             board::SettleState& settle, board::RoundLifetime& round)
    : _events(events), _levels(levels), _generalConfig(generalConfig), _field(field), _settle(settle), _round(round) {
  events.AddEventListeners(CustomEventType::PrepareField, this, &GravitySystem::OnPrepareField);
  events.AddEventListeners(CustomEventType::Start, this, &GravitySystem::OnGameStart);
  events.AddEventListeners(CustomEventType::MovePerformed, this, &GravitySystem::OnMovePerformed);
  events.AddEventListeners(CustomEventType::ChainComplete, this, &GravitySystem::OnTurn);
  events.AddEventListeners(CustomEventType::GameOver, this, &GravitySystem::OnGameEnd);
  events.AddEventListeners(CustomEventType::LevelComplete, this, &GravitySystem::OnGameEnd);
  round.Ended.Add(this, &GravitySystem::OnGameEnd);
}

void GravitySystem::OnPrepareField() {
  _config = _levels.GetGravityConfig();
  _turnCounter = 0;
  _isRunning = false;
}

void GravitySystem::OnMovePerformed(const MovePerformedEvent& /*move*/) {
  if (_isRunning && HasGravity()) ++_turnCounter;
}

void GravitySystem::OnTurn() {
  // A turn that ends during a pass does not resolve the spawn here, as that would refill the board
  // before the shift. The pass does it afterwards.
  if (!_isRunning || !HasGravity() || _isGravityRunning) return;
  if (TakeDuePass()) {
    RunGravityAsync().Forget("[GravitySystem] RunGravityAsync failed: {0}");
  } else {
    _field.ResolveDeferredSpawn();
  }
}

// The moves beyond those that a pass serves count towards the next pass.
bool GravitySystem::TakeDuePass() {
  const int frequency = _config->FrequencyTurns;
  if (_turnCounter < frequency) return false;
  // With a frequency of 3, four moves start a pass and leave 1. At 0 or below a pass is due at
  // every turn, and nothing is carried over.
  _turnCounter = frequency > 0 ? _turnCounter - frequency : 0;
  return true;
}

// Moves made while a pass waits are counted, not ignored: when they add up to another pass, it follows this one.
Task<> GravitySystem::RunGravityAsync() {
  co_await CancelWith(_round.Token());
  const SystemPass pass(_settle);
  _isGravityRunning = true;
  // Runs on every way out, cancellation included. If the flag stayed set, `OnTurn` would ignore
  // all later turns.
  const ScopeGuard endFlight([this] { _isGravityRunning = false; });

  // `TakeDuePass` always says yes to a frequency of 0 or below, so the condition at the end rules
  // that out first; otherwise one pass would follow another without end. It is asked last because
  // it uses up the moves.
  do {
    co_await NextFrame();
    if (_generalConfig.PostResolveDelay > 0) co_await Delay(_generalConfig.PostResolveDelay);
    const bool isStill = co_await WaitForStillBoardAsync(&_settle, _round.Token(),
                                                         "[GravitySystem] IsSettled timeout — aborting gravity pass.");
    // The round can end during the waits above, and then neither a shift nor refills may follow.
    if (!_isRunning) co_return;

    if (isStill) co_await ShiftAsync();
    // The moves are owed their refills even when the shift has been given up.
    _field.ResolveDeferredSpawn();
  } while (HasGravity() && _config->FrequencyTurns > 0 && TakeDuePass());
}

Task<> GravitySystem::ShiftAsync() {
  co_await CancelWith(_round.Token());
  board::InputLock lock(_events);
  lock.Engage();
  _settle.SetGravityAnimating(true);
  // Lowers the flag even if the animation is cancelled halfway. Being declared after the lock, the
  // guard runs first, so the flag is down before the lock goes.
  const ScopeGuard endAnimation([this] { _settle.SetGravityAnimating(false); });
  co_await _field.ApplyGravityAsync(_config->Direction, _config->AnimationDuration);
}

}  // namespace hexfold::mechanics
