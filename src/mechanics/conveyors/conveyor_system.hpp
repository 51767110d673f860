#pragma once

#include <vector>

#include "board/contracts/tile_layers.hpp"
#include "board/field/settle_state.hpp"
#include "board/round/round_lifetime.hpp"
#include "foundation/events/board_events.hpp"
#include "mechanics/conveyors/conveyor_trail_view.hpp"
#include "mechanics/levels/level_manager.hpp"

namespace hexfold::mechanics {

// Turns the level's rings by one position, once for each move. It never locks input, so the turns of quick moves wait
// side by side, and each takes place when it finds the board still.
class ConveyorSystem final : public Object {
 public:
  ConveyorSystem(IEventManager& events, const ILevelManager& levels, const board::GeneralConfig& generalConfig,
                 const board::ConveyorAnimationConfig& animConfig, board::IFieldConveyorLayer& field,
                 board::SettleState& settle, ConveyorTrailView& view, board::RoundLifetime& round);

 private:
  // When false, the rings are shown by still arrows.
  static constexpr bool UseMovingTrail = true;

  struct Ring {
    std::vector<OffsetCoord> Tiles;
    int Direction;
    bool IsLooped;
  };

  void OnGameStart();
  void OnPlayerMoved(const MovePerformedEvent& /*move*/) { ++_turnsOwed; }
  void OnTurnEnd();
  void OnPause() { _view.SetPaused(true); }
  void OnResume() { _view.SetPaused(false); }
  void OnGameEnd();

  void BuildStaticArrows(const Ring& ring);
  Task<> RunTickAsync();
  Task<bool> SettleAsync();

  const ILevelManager& _levels;
  const board::GeneralConfig& _generalConfig;
  const board::ConveyorAnimationConfig& _animConfig;
  board::IFieldConveyorLayer& _field;
  board::SettleState& _settle;
  ConveyorTrailView& _view;
  const board::RoundLifetime& _round;

  // Those that are long enough to turn.
  std::vector<Ring> _rings;
  bool _isRunning = false;
  // The moves that have not had their turn yet. Each gets one, at the first `ChainComplete` after it.
  int _turnsOwed = 0;
};

}  // namespace hexfold::mechanics
