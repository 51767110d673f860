/*
 * Drives the round's board through events: a start lays out the level and its first cells, a
 * refill request moves the queued cells onto the board and fills the queue again, and changes to
 * the board set off a dead-board check. Work that spans frames runs in tasks tied to the round's
 * token. Those tasks share the flags for loss, time-out, round end and pause with the event
 * handlers, so they read them after their waits, not before. Both kinds of loss pass through
 * `_isLossReported`, which lets one be announced until the flag is reset.
 */
#include "mechanics/round/mechanic_controller.hpp"

#include <algorithm>

#include "board/field/turns.hpp"
#include "board/round/core_timer.hpp"
#include "engine/base/log.hpp"
#include "engine/base/scope_guard.hpp"
#include "engine/scene/world.hpp"
#include "engine/tasks/waits.hpp"

namespace hexfold::mechanics {

using board::ComponentType;

int InitialCellCount(float fillShare, int tileCount) {
  constexpr int kWithoutTiles = 5;
  // A share of 0.25 on 40 tiles gives 10 cells. A share of 0.01 rounds to 0 and is raised to 1, so
  // a board with tiles never starts empty.
  return tileCount > 0 ? std::max(1, RoundToInt(fillShare * static_cast<float>(tileCount))) : kWithoutTiles;
}

bool IsDeadBoard(const board::BoardModel& model) {
  // The `IsEmpty` test keeps a board that has free cells but nothing on it yet from counting as
  // dead.
  return model.GetCellFreeCount() == 0 || (!model.FieldView.IsEmpty() && !model.HasAnyMove());
}

MechanicController::MechanicController(IEventManager& events, const ILevelManager& levels,
                                       const SegmentManager& segments, const board::GeneralConfig& config,
                                       const meta::EnergyCostConfig& energyCost, meta::IEnergyService& energy,
                                       const board::RoundLifetime& round)
    : _events(events),
      _levels(levels),
      _segments(segments),
      _config(config),
      _energyCost(energyCost),
      _energy(energy),
      _round(round) {
  InitComponents();
  events.AddEventListeners(CustomEventType::Start, this, &MechanicController::StartGame);
  events.AddEventListeners(CustomEventType::SpawnNextCells, this, &MechanicController::SpawnNextCells);
  // Among blockers, a removal or a shift can leave every cell walled in without any refill.
  events.AddEventListeners(CustomEventType::ChainComplete, this, &MechanicController::CheckDeadBoard);
  events.AddEventListeners(CustomEventType::BoosterUsed, this, &MechanicController::OnBoosterUsed);
  events.AddEventListeners(CustomEventType::RoundLost, this, &MechanicController::OnRoundLost);
  events.AddEventListeners(CustomEventType::RoundContinued, this, &MechanicController::OnRoundContinued);
  events.AddEventListeners(CustomEventType::LevelComplete, this, &MechanicController::OnRoundOver);
  events.AddEventListeners(CustomEventType::GameOver, this, &MechanicController::OnRoundOver);
  events.AddEventListeners(CustomEventType::Pause, this, &MechanicController::OnPause);
  events.AddEventListeners(CustomEventType::Resume, this, &MechanicController::OnResume);
}

void MechanicController::RegisterComponent(board::IComponent& component, ComponentType type) {
  _components[type] = &component;
}

// Looks up only the queue and the timer. The field comes through `RegisterComponent`, so calling
// this again cannot supply a missing field.
void MechanicController::InitComponents() {
  _components[ComponentType::Streak] = World::Current().Find<StreakComponent>();
  _components[ComponentType::Timer] = World::Current().Find<board::CoreTimer>();
}

template <class T>
T* MechanicController::FindComponent(ComponentType type) const {
  const auto found = _components.find(type);
  // A component of the wrong type gives null, just like a missing one, so callers need a single
  // test.
  return found != _components.end() ? dynamic_cast<T*>(found->second.Get()) : nullptr;
}

board::FieldComponent* MechanicController::Field() const {
  return FindComponent<board::FieldComponent>(ComponentType::Field);
}

StreakComponent* MechanicController::Queue() const { return FindComponent<StreakComponent>(ComponentType::Streak); }

std::uint64_t MechanicController::GetIdByCollider(const HexCollider& collider) const {
  const auto* tile = collider.GetNode().Find<ICellEntity>();
  // An id of 0 stands for no cell. The entity under the collider supplies only the coordinate, and
  // the id is taken from the cell drawn there, which may be a different one.
  if (tile == nullptr || Field() == nullptr) return 0;
  // The player aims at what is drawn.
  const ICellEntity* cell = Field()->DrawnCellAt(tile->Coord());
  return cell != nullptr ? cell->Id() : 0;
}

bool MechanicController::IsBoardAtRest() const {
  const board::FieldComponent* field = Field();
  return field != nullptr && field->Settle().IsReadyFor(board::SettleState::Waiter::Check);
}

// What the check waits for, less the player's actions: those wait for the check.
bool MechanicController::IsDeadBoardFound() const {
  const board::FieldComponent* field = Field();
  // These tests come first so that the board is examined only while a check is under way and no
  // loss has been reported.
  if (_deadBoardChecks == 0 || _isLossReported || field == nullptr) return false;
  return field->Settle().IsReadyFor(board::SettleState::Waiter::Action) && IsDeadBoard(field->Model());
}

void MechanicController::StartGame() {
  // The flags are cleared before anything can return early. `_deadBoardChecks` is left alone,
  // because each check still running takes back its own count.
  _isLossReported = false;
  _isOutOfTime = false;
  _isRoundOver = false;
  _isAwaitingDecision = false;
  _isPaused = false;
  InitComponents();

  const std::vector<OffsetCoord> tiles = _levels.GetLevelView();
  if (tiles.empty()) {
    Log::Error("[MechanicController] StartGame: GetLevelView returned null or empty. Check LevelsData segmentSets.");
    return;
  }
  board::FieldComponent* field = Field();
  if (field == nullptr) {
    Log::Error("[MechanicController] StartGame: FieldComponent not registered.");
    return;
  }
  field->ResetComponent();
  field->SetLevel(tiles);
  // The field already holds the new level here. Without a spawner the method stops before energy
  // is spent, cells are placed or `LevelReady` is sent.
  _spawner = _levels.GetSpawner();
  if (!_spawner) {
    Log::Error("MechanicController: Spawner is not configured for this level");
    return;
  }

  // The round starts whether or not this succeeds: it is for whoever starts it to ask for the price.
  if (_energyCost.EnergyPerRound > 0) _energy.TrySpend(_energyCost.EnergyPerRound);
  PlaceFirstCells(*field);
  // Sent after the first cells have been spawned. `RoundRewardService` fixes the round's segment
  // on this event.
  _events.DispatchEvent(CustomEventType::LevelReady);
}

// Draws the board's cells and then the queue's from the same spawner, and announces the queue's
// values before either is spawned. The queue's size follows from the configured fill share, since
// there is no board to measure yet. A missing queue skips only its own part.
void MechanicController::PlaceFirstCells(board::FieldComponent& field) {
  const float fill = Rules() != nullptr ? Rules()->InitialFillPercent : board::SpawnRuleConfig{}.InitialFillPercent;
  const std::vector<int> initial = _spawner->GetItems(InitialCellCount(fill, field.Model().TotalFieldSize()));
  const std::vector<int> queued = _spawner->GetItems(GetSpawnCount(fill));
  _events.DispatchEvent(CustomEventType::SetNextQuery, queued);

  _segments.MakeStep();
  field.SetEmpty(_segments.GetSegment().GetEmpty());
  _events.DispatchEvent(CustomEventType::PrepareField);
  field.Spawn(initial);

  if (StreakComponent* queue = Queue()) {
    queue->SetSpawner(_spawner);
    queue->ResetComponent();
    queue->Spawn(queued);
  }
}

const board::SpawnRuleConfig* MechanicController::Rules() const {
  // The level's own rules take precedence over the config's default. The result is null when
  // neither exists, and callers then use built-in values. The pointer does not own the rules.
  return _levels.GetSpawnRules() ? _levels.GetSpawnRules().get() : _config.DefaultSpawnRules.get();
}

int MechanicController::GetSpawnCount(float fill) const {
  return Rules() != nullptr ? Rules()->GetSpawnCount(fill) : board::SpawnRuleConfig::kFallbackSpawnCount;
}

void MechanicController::SpawnNextCells() {
  if (Field() == nullptr) InitComponents();
  board::FieldComponent* field = Field();
  if (field == nullptr) {
    // It says what is missing.
    RefillAsync().Forget("[MechanicController] SpawnNextCells failed: {0}");
  } else if (field->Settle().OweRefill() == 1) {
    // Only the request that brings the debt to 1 starts the loop. One that arrives meanwhile
    // brings it to 2 and is left to the same loop: `EndRefill` then gives 1, one more refill runs,
    // and the next `EndRefill` gives 0.
    RunRefillsAsync(field).Forget("[MechanicController] SpawnNextCells failed: {0}");
  }
}

// Input stays open during a drop, so the next refill can be asked for while the queue is still empty. It waits until
// the cells before it have landed and merged, and the player's actions wait for all of them, not only for the one under
// way.
Task<> MechanicController::RunRefillsAsync(Ref<board::FieldComponent> field) {
  // Set up before the first wait so that it runs however the task ends, cancellation included. A
  // debt left standing would keep `OweRefill` from returning 1, and no later request would start a
  // loop.
  const ScopeGuard forgetRest([field] {
    if (field) field->Settle().ForgetRefills();
  });
  co_await CancelWith(_round.Token());
  co_await RefillAsync();
  while (field && field->Settle().EndRefill() > 0) {
    while (field && !field->Settle().IsReadyFor(board::SettleState::Waiter::Settled)) co_await NextFrame();
    co_await RefillAsync();
  }
}

Task<> MechanicController::RefillAsync() {
  co_await CancelWith(_round.Token());
  if (Field() == nullptr || Queue() == nullptr) InitComponents();
  const Ref<board::FieldComponent> field = Field();
  const Ref<StreakComponent> queue = Queue();
  if (!field || !queue) {
    Log::Error("[MechanicController] SpawnNextCells: the board or the queue is not registered.");
    co_return;
  }
  if (!_spawner) {
    Log::Error("MechanicController: Spawner is not initialized");
    co_return;
  }

  // The queue is emptied here and filled again only in `FinishRefill`, once the cells have landed.
  std::vector<Ref<ICellEntity>> cells;
  while (ICellEntity* cell = queue->GetNextCell()) cells.emplace_back(cell);
  // `FinishRefill` sends the matching `true`, even when its own work throws a `std::exception`.
  _events.DispatchEvent(CustomEventType::DispatchEnabled, false);
  co_await UntilCalledBack([&](const auto& callback) { field->SpawnNext(cells, callback); });
  FinishRefill(*field, *queue);
}

void MechanicController::FinishRefill(board::FieldComponent& field, StreakComponent& queue) {
  try {
    const auto free = static_cast<float>(field.Model().GetCellFreeCount());
    const auto size = static_cast<float>(field.Model().TotalFieldSize());
    // With 10 of 40 cells free, the fill share passed to the rules is 0.75. A board of size 0
    // takes the fallback count, which avoids dividing by zero.
    queue.Spawn(size > 0 ? GetSpawnCount(1 - free / size) : board::SpawnRuleConfig::kFallbackSpawnCount);
    field.CheckNewborn();
    CheckDeadBoard();
  } catch (const std::exception& error) {
    Log::Error("[MechanicController] SpawnNextCells callback failed: {0}", error.what());
  }
  _events.DispatchEvent(CustomEventType::DispatchEnabled, true);
}

void MechanicController::ResetLossGuard() {
  _isLossReported = false;
  CheckDeadBoard();
}

void MechanicController::CheckDeadBoard() {
  CheckDeadBoardAsync().Forget("[MechanicController] CheckDeadBoardAsync failed: {0}");
}

// The board must be found at rest twice, a pause apart: one pass may begin just after another has ended.
Task<> MechanicController::CheckDeadBoardAsync() {
  constexpr int kMaxTries = 30;
  constexpr int kMaxFramesPerTry = 900;
  constexpr float kLeastPause = 0.05F;

  co_await CancelWith(_round.Token());
  const Ref<board::FieldComponent> field = Field();
  if (!field) co_return;
  // A counter and not a flag, because chains, boosters and refills each start a check and these
  // can overlap. The guard lowers it on every exit, and `IsDeadBoardFound` relies on that.
  ++_deadBoardChecks;
  const ScopeGuard ended([this] { --_deadBoardChecks; });
  // If the board never comes to rest, the loop runs out of tries and the board is judged as it
  // stands.
  for (int attempt = 0; attempt < kMaxTries; ++attempt) {
    for (int frame = 0; frame < kMaxFramesPerTry && !IsBoardAtRest(); ++frame) co_await NextFrame();
    // A `PostResolveDelay` of 0.2 gives a pause of 0.25, and a delay of 0 still gives 0.1, so the
    // two looks at the board are always apart.
    co_await Delay(std::max(_config.PostResolveDelay, kLeastPause) + kLeastPause);
    if (IsBoardAtRest()) break;
  }
  while (_isPaused) co_await NextFrame();

  // Once the time is up, the round has one end, and the time-out decides it.
  if (_isLossReported || _isRoundOver || _isOutOfTime || !IsDeadBoard(field->Model())) co_return;
  // No wait lies between testing the flag and setting it, so of several overlapping checks only
  // the first reports the loss.
  _isLossReported = true;
  _events.DispatchEvent(CustomEventType::RoundLost, RoundLostEvent{RoundLossReason::BoardFull});
}

// No action can be made from now on, but those made before play out, in their turns, as they would have with time to
// spare. Only then is the round decided: won if they have met the goals, else lost, on a full board too.
void MechanicController::OnTimeUp() {
  // Raised before the task starts: new actions are refused at once, and a dead-board check that is
  // still waiting will leave the decision to the time-out.
  _isOutOfTime = true;
  DecideTimeOutAsync().Forget("[MechanicController] DecideTimeOutAsync failed: {0}");
}

Task<> MechanicController::DecideTimeOutAsync() {
  co_await CancelWith(_round.Token());
  // Without a field there is no board to wait for, and the round goes straight on to the decision.
  if (const Ref<board::FieldComponent> field = Field()) {
    co_await board::UntilReadyAsync(&field->Settle(), board::SettleState::Waiter::Check, _round.Token(),
                                    "[MechanicController] The board has stood still for {0} frames without coming to "
                                    "rest after the time ran out; the round is decided as it stands.");
  }
  while (_isPaused) co_await NextFrame();
  // A win during the wait has set `_isRoundOver` through `LevelComplete`, and a loss announced
  // elsewhere has set `_isLossReported`. Either one makes the time-out void.
  if (_isLossReported || _isRoundOver) co_return;
  _isLossReported = true;
  _events.DispatchEvent(CustomEventType::RoundLost, RoundLostEvent{RoundLossReason::TimeOut});
}

}  // namespace hexfold::mechanics
