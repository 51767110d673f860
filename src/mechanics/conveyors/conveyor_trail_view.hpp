#pragma once

#include <map>
#include <vector>

#include "board/contracts/round_rules.hpp"
#include "mechanics/conveyors/conveyor_belt.hpp"
#include "mechanics/conveyors/conveyor_trail.hpp"

namespace hexfold::mechanics {

// All that the player sees of the rings: a belt under the cells and moving arrows over them, or else still arrows.
class ConveyorTrailView final : public board::IConveyorArrows, public Object {
 public:
  // The arrows go below `layer`, which lies in board units. The belt may be none.
  ConveyorTrailView(Node& layer, Ref<ConveyorBelt> belt, board::ICellFactory& cellFactory,
                    const board::BoardModel& model)
      : _layer(&layer), _belt(std::move(belt)), _cellFactory(cellFactory), _model(model) {}

  // The settings must outlive the trail.
  void StartTrail(const std::vector<OffsetCoord>& ring, int direction, const board::ConveyorAnimationConfig& config);
  // Announces a turn.
  void PlayCue(float duration);
  // Paused, the arrows stay as they are.
  void SetPaused(bool isPaused);
  void ClearTrails();

  // A still arrow along a direction of `CubeCoord`. False when the tile has one already or there is no template.
  bool PlaceVisual(OffsetCoord coord, int index);
  void ClearVisuals() override;

 private:
  Ref<Node> _layer;
  Ref<ConveyorBelt> _belt;
  board::ICellFactory& _cellFactory;
  const board::BoardModel& _model;

  std::vector<Ref<ConveyorTrail>> _trails;
  std::map<OffsetCoord, Ref<Node>> _visuals;
};

}  // namespace hexfold::mechanics
