#pragma once

// What the spawners of multipliers, promoters, rank upgraders and blockers share.

#include <optional>
#include <vector>

#include "board/round/round_lifetime.hpp"
#include "foundation/values/coords.hpp"
#include "mechanics/levels/spawn_plan.hpp"

namespace hexfold::mechanics {

// A spawner starts itself, and runs until the round is won, lost for good or left. A continue does not stop it.
class RoundSpawner : public Object {
 protected:
  RoundSpawner(IEventManager& events, board::RoundLifetime& round);

  bool IsRunning() const { return _isRunning; }
  // Cancelled when the spawner stops.
  const CancellationToken& RunningToken() const { return _running.Token(); }
  void StartRunning();

 private:
  void StopRunning();

  CancellationSource _running;
  bool _isRunning = false;
};

// The turns since a `SpawnPlan` last rolled for a further piece.
class SpawnTurnCounter {
 public:
  // Counts a turn, and returns whether a piece is due. A roll that fails also starts the count again.
  bool CountTurn(const SpawnPlan& plan);

 private:
  int _turns = 0;
};

bool RollChance(float chance);
// None, and no draw, when there is no tile to choose from.
std::optional<OffsetCoord> PickTile(const std::vector<OffsetCoord>& tiles);

}  // namespace hexfold::mechanics
