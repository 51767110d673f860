#include "board/animation/cell_animate_service.hpp"

#include <cmath>

#include "board/animation/cell_motions.hpp"
#include "engine/base/random.hpp"
#include "engine/ui/canvas.hpp"

namespace hexfold::board {

namespace {

// Board units a second.
constexpr float kFlightSpeed = 9100;
constexpr float kSpawnMinDuration = 0.23F;
constexpr float kSpawnMaxDuration = 0.42F;
// As a share of the flight's length.
constexpr float kSpawnArcHeight = 0.12F;
constexpr float kMergeFlyDuration = 0.25F;
constexpr float kMergePopDelay = 0.2F;
constexpr float kMergePopDuration = 0.25F;

// The queue and the board lie on different canvases, so only the screen is common to both. The view begins its flight
// larger than a tile, and so seems to fall onto the board.
void LiftOnto(Node& node, Node& tileLayer) {
  const Vec2 center = ScreenToLocal(tileLayer, LocalToScreen(node));
  // The queue's world space is pixels. Taken out of the scale, they do not make the view larger on a smaller screen.
  const auto* canvas = node.FindInParents<Canvas>();
  const float pixelsPerUnit = canvas != nullptr ? canvas->ScaleFactor() : 1;
  node.SetParent(&tileLayer, KeepPose::World);
  // A layout may have hung the view on other anchors.
  node.SetAnchors(Vec2{0.5F}, Vec2{0.5F});
  node.SetPosition(center);
  const Vec2 scale = node.Scale() / pixelsPerUnit;
  node.SetScale({CellAnimateService::SafeBigScale(scale.x), CellAnimateService::SafeBigScale(scale.y)});
}

TweenHandle FlyInArc(TileView& cell, Vec2 finish) {
  Node& node = cell.Entity();
  const Vec2 start = node.Position();
  const Vec2 way = finish - start;
  const float duration = std::clamp(glm::length(way) / kFlightSpeed, kSpawnMinDuration, kSpawnMaxDuration);
  const float bulge = CosmeticRandom().Value() < 0.5F ? -kSpawnArcHeight : kSpawnArcHeight;
  const Vec2 control = (start + finish) / 2.0F + Vec2{-way.y, way.x} * bulge;

  Tween::Scale(node, node.Scale(), Vec2{1}, duration).WithEase(Ease::OutCubic).BoundTo(cell.BeginScaling()).Play();
  return Tween(duration, [=, &node](float t) { node.SetPosition(QuadraticBezier(start, control, finish, t)); })
      .WithEase(Ease::OutCubic)
      .BoundTo(cell.BeginMoving())
      .Play();
}

}  // namespace

CellAnimateService::CellAnimateService(Node& tileLayer, IEventManager& events) : _tileLayer(tileLayer) {
  events.AddEventListeners(CustomEventType::SpawnCell, this, &CellAnimateService::SpawnCell);
  events.AddEventListeners(CustomEventType::SpawnCellNext, this, &CellAnimateService::SpawnCellNext);
  events.AddEventListeners(CustomEventType::CellMergeFlight, this, &CellAnimateService::OnCellMergeFlight);
}

float CellAnimateService::SafeBigScale(float current) {
  constexpr float kUnitsPerWorldUnit = 100;
  return std::isfinite(current) && std::abs(current) >= 0.0001F ? kUnitsPerWorldUnit / current : kUnitsPerWorldUnit;
}

void CellAnimateService::SpawnCell(const SpawnCellEvent& event) {
  TileView* cell = TileView::Of(event.Cell.Get());
  if (cell == nullptr) return;
  cell->Entity().SetParent(&_tileLayer);
  cell->PlaceAt(BoardModel::OffsetToWorld(event.Coord));
  if (event.IsMergeResult) {
    PlayPop(*cell, kMergePopDuration, kMergePopDelay);
  } else {
    cell->Entity().SetScale(1);
  }
}

void CellAnimateService::SpawnCellNext(const SpawnCellLoopEvent& event) {
  DropAsync(event).Forget("[CellAnimateService] DropAsync failed: {0}");
}

void CellAnimateService::OnCellMergeFlight(const CellMergeFlightEvent& event) {
  MergeAwayAsync(event).Forget("[CellAnimateService] MergeAwayAsync failed: {0}");
}

// A flight that is cut short still counts as a landing, or the refill would never end.
Task<> CellAnimateService::DropAsync(SpawnCellLoopEvent drop) {
  if (TileView* cell = TileView::Of(drop.Cell.Get())) {
    LiftOnto(cell->Entity(), _tileLayer);
    co_await FlyInArc(*cell, BoardModel::OffsetToWorld(drop.Coord));
  }
  if (drop.Callback) drop.Callback();
}

Task<> CellAnimateService::MergeAwayAsync(CellMergeFlightEvent flight) {
  TileView* cell = TileView::Of(flight.Cell.Get());
  if (cell == nullptr) co_return;
  Node& node = cell->Entity();
  Tween::Scale(node, node.Scale(), Vec2{0}, kMergeFlyDuration)
      .WithEase(Ease::InQuad)
      .BoundTo(cell->BeginScaling())
      .Play();
  co_await PlaySlide(*cell, BoardModel::OffsetToWorld(flight.ToCoord), kMergeFlyDuration, Ease::InCubic);
  if (flight.Cell) flight.Cell->Entity().Destroy();
}

}  // namespace hexfold::board
