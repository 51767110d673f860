#pragma once

#include <memory>

#include "board/contracts/tile_layers.hpp"
#include "board/field/settle_state.hpp"
#include "board/round/round_lifetime.hpp"
#include "foundation/events/board_events.hpp"
#include "mechanics/levels/level_manager.hpp"

namespace hexfold::mechanics {

// Decides when the board shifts. On a level with gravity the board puts off the refill of a move, and this releases
// it: at once after an ordinary move, and after the shift on every `FrequencyTurns`-th.
class GravitySystem final : public board::IGravityRule, public Object {
 public:
  GravitySystem(IEventManager& events, const ILevelManager& levels, const board::GeneralConfig& generalConfig,
                board::IFieldGravityLayer& field, board::SettleState& settle, board::RoundLifetime& round);

  bool HasGravity() const override { return _config != nullptr; }

 private:
  void OnPrepareField();
  void OnGameStart() { _isRunning = true; }
  void OnGameEnd() { _isRunning = false; }
  void OnMovePerformed(const MovePerformedEvent& move);
  void OnTurn();
  // Whether enough moves have been counted for a pass, and if so, counts them off.
  bool TakeDuePass();

  Task<> RunGravityAsync();
  Task<> ShiftAsync();

  IEventManager& _events;
  const ILevelManager& _levels;
  const board::GeneralConfig& _generalConfig;
  board::IFieldGravityLayer& _field;
  board::SettleState& _settle;
  const board::RoundLifetime& _round;

  std::shared_ptr<const GravityConfig> _config;
  // Moves made while a pass is in flight count towards the next.
  int _turnCounter = 0;
  bool _isRunning = false;
  bool _isGravityRunning = false;
};

}  // namespace hexfold::mechanics
