#pragma once

#include <map>
#include <memory>
#include <utility>

#include "board/field/field_component.hpp"
#include "foundation/events/round_events.hpp"
#include "mechanics/levels/level_manager.hpp"
#include "mechanics/queue/streak_component.hpp"
#include "mechanics/round/segment_manager.hpp"
#include "meta/economy/energy_service.hpp"

namespace hexfold::mechanics {

// How many cells a board of so many tiles starts with.
int InitialCellCount(float fillShare, int tileCount);
// The board is full, or has cells and none of them can move.
bool IsDeadBoard(const board::BoardModel& model);

class IMechanicController : public board::IRoundController {
 public:
  virtual void StartGame() = 0;
  // Lets a continued round be lost again, and looks at the board anew.
  virtual void ResetLossGuard() = 0;

  // Won, or lost for good.
  virtual bool IsRoundOver() const = 0;
  // Nothing is under way on the board or owed to it, and no action waits for its turn.
  virtual bool IsBoardAtRest() const = 0;

  // Lost, and waiting for the player to decide whether to play on. The continue offer begins and ends it.
  virtual bool IsAwaitingDecision() const = 0;
  virtual void AwaitDecision() = 0;
  // Gives whether the round was waiting for a decision.
  virtual bool EndDecision() = 0;
};

// Starts each round, refills the board from the queue after a move that merged nothing, and reports a dead board. It
// hears `Start` before the other services of the round, which find the board built and the first cells on it.
class MechanicController final : public IMechanicController, public Object {
 public:
  MechanicController(IEventManager& events, const ILevelManager& levels, const SegmentManager& segments,
                     const board::GeneralConfig& config, const meta::EnergyCostConfig& energyCost,
                     meta::IEnergyService& energy, const board::RoundLifetime& round);
  ~MechanicController() override { EndLifetime(); }

  void RegisterComponent(board::IComponent& component, board::ComponentType type) override;
  std::uint64_t GetIdByCollider(const HexCollider& collider) const override;

  void StartGame() override;
  void ResetLossGuard() override;

  bool IsRoundOver() const override { return _isRoundOver; }
  bool IsBoardAtRest() const override;
  // The one gate of the player's actions: shut from the moment the dead-board check finds no move left, while the
  // round waits for the player's decision, and once it is over.
  bool AcceptsActions() const override { return !_isRoundOver && !_isAwaitingDecision && !IsDeadBoardFound(); }
  bool AcceptsNewActions() const override { return AcceptsActions() && !_isOutOfTime; }
  void OnTimeUp() override;

  bool IsAwaitingDecision() const override { return _isAwaitingDecision; }
  void AwaitDecision() override { _isAwaitingDecision = true; }
  bool EndDecision() override { return std::exchange(_isAwaitingDecision, false); }

 private:
  void InitComponents();
  template <class T>
  T* FindComponent(board::ComponentType type) const;
  board::FieldComponent* Field() const;
  StreakComponent* Queue() const;

  void PlaceFirstCells(board::FieldComponent& field);
  const board::SpawnRuleConfig* Rules() const;
  int GetSpawnCount(float fill) const;

  void SpawnNextCells();
  Task<> RunRefillsAsync(Ref<board::FieldComponent> field);
  Task<> RefillAsync();
  void FinishRefill(board::FieldComponent& field, StreakComponent& queue);

  void CheckDeadBoard();
  Task<> CheckDeadBoardAsync();
  // A check is under way and the board is dead with nothing left to change it, so the round will be lost.
  bool IsDeadBoardFound() const;
  Task<> DecideTimeOutAsync();

  void OnBoosterUsed(const BoosterUsedEvent& /*use*/) { CheckDeadBoard(); }
  void OnRoundLost(const RoundLostEvent& /*loss*/) { _isLossReported = true; }
  void OnRoundContinued(const RoundContinuedEvent& /*continued*/) { _isOutOfTime = false; }
  void OnRoundOver() { _isRoundOver = true; }
  void OnPause() { _isPaused = true; }
  void OnResume() { _isPaused = false; }

  IEventManager& _events;
  const ILevelManager& _levels;
  const SegmentManager& _segments;
  const board::GeneralConfig& _config;
  const meta::EnergyCostConfig& _energyCost;
  meta::IEnergyService& _energy;
  const board::RoundLifetime& _round;

  std::map<board::ComponentType, Ref<board::IComponent>> _components;
  std::shared_ptr<SpawnerStreak> _spawner;
  int _deadBoardChecks = 0;
  // The loss guard. A time-out sets it too, so that a board which fills up behind the offer is no second loss.
  bool _isLossReported = false;
  // From the time-up until a continue. The round is lost once the board rests, unless it has been won by then.
  bool _isOutOfTime = false;
  bool _isRoundOver = false;
  // Lost, and the player has not yet chosen to continue.
  bool _isAwaitingDecision = false;
  bool _isPaused = false;
};

}  // namespace hexfold::mechanics
