#pragma once

#include "engine/scene/node.hpp"
#include "foundation/events/board_events.hpp"
#include "foundation/events/event_manager.hpp"

namespace hexfold::board {

// Brings cell views onto the board and takes merged ones off it, as the bus announces them.
class CellAnimateService final : public Object {
 public:
  CellAnimateService(Node& tileLayer, IEventManager& events);

 private:
  void SpawnCell(const SpawnCellEvent& event);
  void SpawnCellNext(const SpawnCellLoopEvent& event);
  void OnCellMergeFlight(const CellMergeFlightEvent& event);

  Task<> DropAsync(SpawnCellLoopEvent drop);
  Task<> MergeAwayAsync(CellMergeFlightEvent flight);

  Node& _tileLayer;
};

}  // namespace hexfold::board
