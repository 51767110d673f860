#pragma once

#include "engine/scene/node.hpp"
#include "foundation/events/board_events.hpp"
#include "foundation/events/event_manager.hpp"

namespace hexfold::board {

// Brings cell views onto the board and takes merged ones off it, as the bus announces them.
class CellAnimateService final : public Object {
 public:
  CellAnimateService(Node& tileLayer, IEventManager& events);

  // The scale at which a queued cell sets off, from the one that it has on coming into the board's space.
  static float SafeBigScale(float current);

 private:
  void SpawnCell(const SpawnCellEvent& event);
  void SpawnCellNext(const SpawnCellLoopEvent& event);
  void OnCellMergeFlight(const CellMergeFlightEvent& event);

  Task<> DropAsync(SpawnCellLoopEvent drop);
  Task<> MergeAwayAsync(CellMergeFlightEvent flight);

  Node& _tileLayer;
};

}  // namespace hexfold::board
