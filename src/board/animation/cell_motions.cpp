/*
 * Builds the tweens that move, scale and fade a cell's view. Movement and scaling are bound to
 * separate tokens from the view, so a slide and a pop can run side by side, while a new movement
 * replaces the old one.
 */
#include "board/animation/cell_motions.hpp"

namespace hexfold::board {

TweenHandle AnimationMoveCell::MoveCell(TileView& cell, const Path& path) {
  // A single point gives no step to walk, and the division by steps would have nothing to work on.
  if (path.size() < 2) return {};
  Node& node = cell.Entity();
  std::vector<Vec2> points;
  for (const CubeCoord tile : path) points.push_back(BoardModel::OffsetToWorld(tile.ToOffsetEvenQ()));
  // Starts from where the view really is, so that a walk begun in mid-motion does not jump.
  points.front() = node.Position();

  const auto steps = static_cast<float>(points.size() - 1);
  const auto walk = [&node, points, steps](float progress) {
    // Four points make three steps: progress 0.5 gives 1.5, half way from point 1 to point 2. At
    // progress 1 the floor would be 3 and the next index past the end, so it is held at 2, with a
    // fraction of 1.
    const float step = std::min(std::floor(progress * steps), steps - 1);
    const auto index = static_cast<std::size_t>(step);
    node.SetPosition(Lerp(points[index], points[index + 1], progress * steps - step));
  };
  // Three steps take 0.15 * 3 / 4 = 0.1125 seconds.
  return Tween(MoveSpeed * steps / (steps + 1), walk).BoundTo(cell.BeginMoving()).Play();
}

void AnimationUndoRestore::Restore(const std::vector<Ref<ICellEntity>>& cells) {
  for (const Ref<ICellEntity>& cell : cells) {
    if (TileView* view = TileView::Of(cell.Get())) PlayPop(*view, Duration);
  }
}

TweenHandle PlayJump(TileView& cell, const Jump& jump) {
  Node& node = cell.Entity();
  const Vec2 start = node.Position();
  const Vec2 edge = jump.Direction * jump.EdgeDistance * BoardModel::HexSize;
  // 0 on a tile, and 1 half way, where the view changes sides unseen.
  const auto away = [](float t) {
    // At t = 0.25 and at t = 0.75 it is 0.25.
    return t < 0.5F ? Evaluate(Ease::InQuad, 2 * t) : 1 - Evaluate(Ease::OutQuad, 2 * t - 1);
  };
  const auto move = [=, &node](float t) {
    node.SetPosition(t < 0.5F ? Lerp(start, jump.From + edge, away(t)) : Lerp(jump.To, jump.To - edge, away(t)));
  };
  const auto shrink = [=, &node](float t) { node.SetScale(Lerp(1.0F, jump.MinScale, away(t))); };
  const auto fade = [=, &cell](float t) { cell.SetOpacity(1 - away(t)); };

  Tween(jump.Duration, move).BoundTo(cell.BeginMoving()).Play();
  Tween(jump.Duration, shrink).BoundTo(cell.BeginScaling()).Play();
  return Tween(jump.Duration, fade).BoundTo(cell).Play();
}

TweenHandle PlaySlide(TileView& cell, Vec2 to, float duration, Ease ease) {
  Node& node = cell.Entity();
  return Tween::Move(node, node.Position(), to, duration).WithEase(ease).BoundTo(cell.BeginMoving()).Play();
}

void PlayBounce(TileView& cell, Vec2 rest, Vec2 origin) {
  constexpr float kDistance = 10;
  constexpr float kOutDuration = 0.1F;
  constexpr float kBackDuration = 0.15F;
  Node& node = cell.Entity();
  const Vec2 peak = rest + kDistance * glm::normalize(rest - origin);
  // Both halves share one token, since asking for a second would end the first.
  const CancellationToken motion = cell.BeginMoving();
  Sequence()
      .Append(Tween::Move(node, node.Position(), peak, kOutDuration).WithEase(Ease::OutQuad).BoundTo(motion))
      .Append(Tween::Move(node, peak, rest, kBackDuration).WithEase(Ease::OutBack).BoundTo(motion))
      .Play();
}

void PlayPop(TileView& cell, float duration, float delay) {
  Tween::Scale(cell.Entity(), Vec2{0}, Vec2{1}, duration)
      .WithEase(Ease::OutBack)
      .WithDelay(delay)
      .BoundTo(cell.BeginScaling())
      .Play();
}

}  // namespace hexfold::board
