#pragma once

#include <vector>

#include "board/cells/cell_factory.hpp"
#include "board/config/conveyor_animation_config.hpp"
#include "board/model/board_model.hpp"
#include "engine/ui/canvas_group.hpp"
#include "mechanics/conveyors/trail_path.hpp"

namespace hexfold::mechanics {

// The arrows that glide round one ring, evenly spaced. They are the children of its node.
class ConveyorTrail final : public Component {
 public:
  ConveyorTrail(TrailPath path, const board::ConveyorAnimationConfig& config, const board::BoardModel& model);

  void CreateArrows(board::ICellFactory& factory);
  // The arrows hurry and brighten until that moment of game time, or until a later one that they were given before.
  void CueUntil(double time) { _cueEndTime = std::max(_cueEndTime, time); }
  // Whether a cue is announcing a turn now.
  bool IsCueing() const;

 private:
  struct Arrow {
    Ref<CanvasGroup> Group;
    // Its distance ahead of the first arrow.
    float Lead;
  };

  void OnUpdate() override;
  void Place(const Arrow& arrow, float mostTurn) const;
  float OverTileMultiplier(const TrailPoint& point) const;

  TrailPath _path;
  const board::ConveyorAnimationConfig& _config;
  const board::BoardModel& _model;
  float _idleSpeed;
  float _cueSpeed;

  std::vector<Arrow> _arrows;
  float _distance = 0;
  // From 0 at rest to 1 in full cue. Speed and brightness both follow it.
  float _hurry = 0;
  double _cueEndTime = 0;
};

// One of the factory's conveyor arrows below a parent, where it catches no taps. None without a template.
Node* CreateConveyorArrow(board::ICellFactory& factory, int index, Node& parent);

}  // namespace hexfold::mechanics
