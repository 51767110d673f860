/*
 * Carries the arrows of one ring round its closed path. A single distance grows each frame, and an
 * arrow's place is that distance plus its own fixed lead, so the spacing cannot drift. `_hurry`
 * eases between rest and cue, and sets speed and brightness together. For each arrow, Place asks
 * EvaluateTrail for a position, heading and alpha, and applies them to its node.
 */
#include "mechanics/conveyors/conveyor_trail.hpp"

#include "engine/motion/animator.hpp"
#include "engine/space/hex_collider.hpp"
#include "engine/tasks/frame_clock.hpp"

namespace hexfold::mechanics {

namespace {

// The floor for the configured idle speed, so that a setting of zero or less still leaves the
// arrows creeping forwards.
constexpr float kLeastCellsPerSecond = 0.01F;
// How fast a cue takes hold and wears off, per second.
constexpr float kCueResponse = 7;
constexpr float kUnseenAlpha = 0.01F;
constexpr float kFullTurn = 360;

// The remainder lies between -180 and 180, which gives the shorter way round. From 350 towards 10
// the difference is 20, not -340, so with a limit of 5 the result is 355. Within the limit it
// lands exactly on the target and cannot overshoot.
float TurnTowards(float angle, float target, float mostTurn) {
  const float shorterWay = std::remainder(target - angle, kFullTurn);
  return std::abs(shorterWay) <= mostTurn ? target : angle + std::copysign(mostTurn, shorterWay);
}

}  // namespace

Node* CreateConveyorArrow(board::ICellFactory& factory, int index, Node& parent) {
  Node* arrow = factory.CreateConveyorVisual(index);
  if (arrow == nullptr) return nullptr;
  for (HexCollider* collider : arrow->FindAllInChildren<HexCollider>()) collider->SetEnabled(false);
  arrow->SetParent(&parent);
  arrow->SetScale(1);
  return arrow;
}

// The speeds read `_path`, not the parameter, which has been moved from by then, so `_path` must
// stay declared before them. A cue never slows the arrows: a cue speed below the idle one is
// raised to it.
ConveyorTrail::ConveyorTrail(TrailPath path, const board::ConveyorAnimationConfig& config,
                             const board::BoardModel& model)
    : _path(std::move(path)),
      _config(config),
      _model(model),
      _idleSpeed(_path.RefStep * std::max(config.CellsPerSecond, kLeastCellsPerSecond)),
      _cueSpeed(std::max(_idleSpeed, _path.RefStep * config.CueCellsPerSecond)) {}

void ConveyorTrail::CreateArrows(board::ICellFactory& factory) {
  // Six segments at 0.5 arrows per cell give three arrows, with leads of 0, a third and two thirds
  // of the loop. Even a tiny density gives one.
  const int count = std::max(1, RoundToInt(_config.ArrowsPerCell * static_cast<float>(_path.Segments.size())));
  for (int i = 0; i < count; ++i) {
    Node* node = CreateConveyorArrow(factory, 0, GetNode());
    if (node == nullptr) continue;
    const float share = static_cast<float>(i) / static_cast<float>(count);
    if (auto* animator = node->FindInChildren<Animator>()) animator->Play("Move", share);
    auto* group = node->Find<CanvasGroup>();
    _arrows.push_back({group != nullptr ? group : &node->Add<CanvasGroup>(), share * _path.Total});
    // A full turn is allowed here, so a new arrow takes its heading at once and does not swing
    // into it.
    Place(_arrows.back(), kFullTurn);
  }
}

bool ConveyorTrail::IsCueing() const { return TimeNow() < _cueEndTime; }

void ConveyorTrail::OnUpdate() {
  const float seconds = DeltaTime();
  // The exponential makes the easing independent of the frame rate. At 60 frames per second, each
  // frame closes about 11% of what is left.
  _hurry = Lerp(_hurry, IsCueing() ? 1.0F : 0.0F, Clamp01(1 - std::exp(-kCueResponse * seconds)));
  // The path repeats after `Total`, so wrapping is invisible, and it keeps the float small enough
  // to stay precise.
  _distance = std::fmod(_distance + Lerp(_idleSpeed, _cueSpeed, _hurry) * seconds, _path.Total);
  for (const Arrow& arrow : _arrows) {
    if (arrow.Group) Place(arrow, _config.TurnSpeed * seconds);
  }
}

void ConveyorTrail::Place(const Arrow& arrow, float mostTurn) const {
  const TrailPoint point = EvaluateTrail(_path, _distance + arrow.Lead, _idleSpeed * _config.GapFadeDuration);
  Node& node = arrow.Group->GetNode();
  node.SetPosition(point.Position);
  // An unseen arrow snaps to its heading. A gap already carries the heading of the step after it,
  // so the arrow reappears facing the right way.
  node.SetRotation(
      TurnTowards(node.Rotation(), point.Segment.Heading, point.Alpha <= kUnseenAlpha ? kFullTurn : mostTurn));
  node.SetScale(Lerp(_config.GapDiveMinScale, 1.0F, point.Alpha) * OverTileMultiplier(point));
  arrow.Group->Alpha = point.Alpha * Lerp(Clamp01(_config.IdleAlpha), 1.0F, _hurry);
}

// Blends between the two tiles of the segment, so the size does not jump at a border. With an
// `OverTileScale` of 1.2, halfway from a tile outside `FieldView` to one inside it gives 1.1.
// Settings below 1 count as 1.
float ConveyorTrail::OverTileMultiplier(const TrailPoint& point) const {
  const auto scaleOver = [this](OffsetCoord tile) {
    return _model.FieldView.Contains(tile) ? std::max(_config.OverTileScale, 1.0F) : 1;
  };
  return Lerp(scaleOver(point.Segment.From), scaleOver(point.Segment.To), point.Fraction);
}

}  // namespace hexfold::mechanics
