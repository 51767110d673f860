/*
 * Creates and removes the visuals of the rings. Each ring with a valid path gets a trail node,
 * whose arrows then move by themselves, while still arrows are kept by tile in a separate map. The
 * two sets are cleared independently.
 */
#include "mechanics/conveyors/conveyor_trail_view.hpp"

#include "engine/motion/animator.hpp"
#include "engine/tasks/frame_clock.hpp"

namespace hexfold::mechanics {

void ConveyorTrailView::StartTrail(const std::vector<OffsetCoord>& ring, int direction,
                                   const board::ConveyorAnimationConfig& config) {
  const std::optional<TrailPath> path = BuildTrailPath(ring, direction);
  // A ring without two different tiles gets neither belt nor trail.
  if (!path) return;
  if (_belt) _belt->Lay(*path);
  auto& trail = Node::Create("ConveyorTrail", &*_layer).Add<ConveyorTrail>(*path, config, _model);
  trail.CreateArrows(_cellFactory);
  _trails.emplace_back(&trail);
}

void ConveyorTrailView::PlayCue(float duration) {
  for (const Ref<ConveyorTrail>& trail : _trails) {
    // A shorter cue cannot cut a longer one: 2 seconds from time 10, then 1 second from 10.5,
    // still ends at 12.
    if (trail) trail->CueUntil(TimeNow() + duration);
  }
}

void ConveyorTrailView::SetPaused(bool isPaused) {
  for (const Ref<ConveyorTrail>& trail : _trails) {
    if (!trail) continue;
    // The trail component moves the arrows, but their clips run in their own animators, so both
    // have to be stopped.
    trail->SetEnabled(!isPaused);
    for (Animator* animator : trail->GetNode().FindAllInChildren<Animator>()) animator->SetSpeed(isPaused ? 0 : 1);
  }
}

void ConveyorTrailView::ClearTrails() {
  for (const Ref<ConveyorTrail>& trail : _trails) {
    if (trail) trail->GetNode().Destroy();
  }
  _trails.clear();
  if (_belt) _belt->Clear();
}

bool ConveyorTrailView::PlaceVisual(OffsetCoord coord, int index) {
  Node* arrow = _visuals.contains(coord) ? nullptr : CreateConveyorArrow(_cellFactory, index, *_layer);
  if (arrow == nullptr) return false;
  arrow->SetPosition(board::BoardModel::OffsetToWorld(coord));
  // Directions are 60 degrees apart, and a rotation of 0 points up. Index 2 gives 0, and index 5
  // gives 180.
  arrow->SetRotation(60 * static_cast<float>(index) - 120);
  _visuals.emplace(coord, arrow);
  return true;
}

void ConveyorTrailView::ClearVisuals() {
  for (const auto& [coord, arrow] : _visuals) {
    if (arrow) arrow->Destroy();
  }
  _visuals.clear();
}

}  // namespace hexfold::mechanics
