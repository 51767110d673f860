/*
 * Turns a merge across promoters into up to two smaller cells and plays that out as a queue of
 * animations. `TakePromoters` has to run while the chain is still on the board, `SplitPromoter`
 * after it has left. The halves enter the model at once, marked in `PendingSplitCoords`, and the
 * coroutine then shows one split after another. `Land` clears the marks and its tiles go to the
 * merge check; if the round's work is cancelled, `Abandon` shows the remaining halves at their
 * tiles without animation.
 */
#include "board/modifiers/split_queue.hpp"

#include <algorithm>

#include "board/animation/cell_motions.hpp"
#include "board/field/merge_resolver.hpp"
#include "board/modifiers/promoter_layer.hpp"
#include "board/modifiers/tile_modifiers.hpp"
#include "engine/base/scope_guard.hpp"
#include "engine/tasks/waits.hpp"

namespace hexfold::board {

namespace {

constexpr std::size_t kHalfCount = 2;
constexpr float kSwapDuration = 0.3F;
constexpr float kFadeDuration = 0.2F;
constexpr float kPictureDuration = 0.4F;
constexpr float kFlyOutDuration = 0.25F;

// Starts the fade and returns. `AnimateSplitAsync` waits the same `kFadeDuration` before it
// destroys the visual, so the two must stay equal.
void FadeOut(Node& visual) {
  auto* group = visual.Find<CanvasGroup>();
  if (group == nullptr) group = &visual.Add<CanvasGroup>();
  Tween::Value(1.0F, 0.0F, kFadeDuration, [group](float alpha) { group->Alpha = alpha; }).BoundTo(visual).Play();
}

void DestroyAll(const std::vector<Ref<Node>>& nodes) {
  for (const Ref<Node>& node : nodes) {
    if (node) node->Destroy();
  }
}

}  // namespace

// Taking a promoter removes its entry, so a second call for the same chain finds none. For a chain
// A, B, C, D with promoters on A, C and D, the origin is A, the swap cell is C's, and three
// visuals are collected, null ones included.
std::optional<Split> SplitQueue::TakePromoters(const Chain& chain) {
  std::optional<Split> split;
  for (const OffsetCoord tile : chain) {
    if (!_promoters.HasPromoter(tile)) continue;
    if (!split) split = Split{.Origin = chain.front()};
    if (!split->SwapCell && tile != split->Origin) split->SwapCell = _board.CellAt(tile);
    split->ModifierVisuals.push_back(_promoters.TakePromoter(tile));
  }
  return split;
}

// The half is the merged type times half the merge multiplier, in whole numbers. With a multiplier
// of 4 a chain of 8s gives halves of 16; with 2 the factor is 1 and the halves are 8s.
void SplitQueue::SplitPromoter(Split split, CellType mergedType, int multiplier) {
  split.UpgradedType = MergeResultOf(mergedType, _board.Config);
  // Halved before it is capped: the halves of a result beyond the highest cell may still exist.
  const CellType half = Multiplied(mergedType, static_cast<int>(_board.Config.MergeMultiplier) / 2);
  PlaceHalves(split, half);

  IEventManager& events = _board.Events;
  const int count = static_cast<int>(split.Halves.size());
  events.DispatchEvent(CustomEventType::CellPromoted, CellPromotedEvent{split.Origin, split.UpgradedType, half, count});
  events.DispatchEvent(CustomEventType::SplitStarted, SplitStartedEvent{split.Origin, half, count});
  for (const auto& [cell, tile] : split.Halves) {
    events.DispatchEvent(
        CustomEventType::CellUpgraded,
        CellUpgradedEvent{
            .Coord = tile, .NewType = half, .ScoreGained = static_cast<int>(half), .Multiplier = multiplier});
  }

  _splitQueue.push_back(std::move(split));
  // The split being shown stays in the queue until it is finished, so a size of 1 means that no
  // loop is running. Otherwise the running loop reaches the new split by itself, and a second loop
  // would animate the same front.
  if (_splitQueue.size() == 1) ProcessSplitQueueAsync().Forget("[FieldComponent] ProcessSplitQueueAsync failed: {0}");
}

void SplitQueue::PlaceHalves(Split& split, CellType half) {
  std::vector<OffsetCoord> free = _board.Model.GetFreeCoords();
  const CubeCoord origin = split.Origin.ToCubeEvenQ();
  // The stable sort keeps the order of `GetFreeCoords` among tiles at equal distance, so the
  // choice is repeatable.
  std::ranges::stable_sort(free, {}, [origin](OffsetCoord tile) { return tile.ToCubeEvenQ().Distance(origin); });
  // On a nearly full board there may be one half or none. The events report the number really
  // placed.
  free.resize(std::min(free.size(), kHalfCount));

  for (const OffsetCoord tile : free) {
    TileView* cell = TileView::Of(_board.Factory.Create(half));
    if (cell == nullptr) return;
    cell->Entity().SetActive(false);
    PlaceOnTile(cell->Entity(), _board.Nodes.Cells, tile);
    _board.Model.PutCell(*cell, tile);
    // Until `Land` or `Abandon` removes this mark, the tile is no candidate for a modifier and its
    // cell is not upgraded.
    _board.PendingSplitCoords.Add(tile);
    split.Halves.push_back({cell, tile});
  }
}

Task<> SplitQueue::ProcessSplitQueueAsync() {
  const auto busy = _board.Settle.BeginWork();
  // Runs however the coroutine ends; after a normal end the queue is empty and it does nothing.
  // The queue is emptied before the splits are abandoned, so the next split starts a new loop.
  // Being declared after `busy`, it finishes while the board still counts as busy.
  const ScopeGuard abandonTheRest([this] {
    for (const Split& split : std::exchange(_splitQueue, {})) Abandon(split);
  });
  co_await CancelWith(_board.Work.Token());
  for (; !_splitQueue.empty(); _splitQueue.pop_front()) {
    co_await AnimateSplitAsync(&_splitQueue.front());
    // The check may itself lead to new splits. They join behind the front, which is popped only
    // afterwards, so they start no second loop.
    _merges.CheckBatch(Land(_splitQueue.front()));
  }
}

// The pointer stays valid across the waits because appending to a deque does not move its
// elements. A split with a swap cell and a picture takes 0.3 + 0.2 + 0.4 + 0.25 = 1.15 seconds,
// and 0.85 without the swap cell. References are tested again after a wait, since their nodes may
// be gone by then.
Task<> SplitQueue::AnimateSplitAsync(Split* split) {
  co_await CancelWith(_board.Work.Token());
  const Vec2 origin = BoardModel::OffsetToWorld(split->Origin);
  if (split->SwapCell) {
    split->SwapCell->Entity().SetActive(true);
    PlaySlide(*split->SwapCell, origin, kSwapDuration, Ease::InOutQuad);
    co_await Delay(kSwapDuration);
    if (split->SwapCell) split->SwapCell->Entity().Destroy();
  }

  for (const Ref<Node>& visual : split->ModifierVisuals) {
    if (visual) FadeOut(*visual);
  }
  co_await Delay(kFadeDuration);
  DestroyAll(split->ModifierVisuals);

  // Kept in the split rather than in a local, so that `Abandon` can find and destroy it when the
  // wait below is cancelled.
  split->Picture = _board.Factory.Create(split->UpgradedType);
  if (split->Picture) {
    PlaceOnTile(split->Picture->Entity(), _board.Nodes.Cells, split->Origin);
    split->Picture->PlayAnimation(CellAnimation::PromoterSplit);
    co_await Delay(kPictureDuration);
    if (split->Picture) split->Picture->Entity().Destroy();
  }

  for (const auto& [cell, tile] : split->Halves) {
    if (!_board.Holds(tile, cell)) continue;
    cell->PlaceAt(origin);
    cell->Entity().SetActive(true);
    PlaySlide(*cell, BoardModel::OffsetToWorld(tile), kFlyOutDuration, Ease::OutCubic);
  }
  co_await Delay(kFlyOutDuration);
}

// A half that has merged or been removed meanwhile has given up its tile, which may hold another cell by now.
std::vector<OffsetCoord> SplitQueue::Land(const Split& split) {
  std::vector<OffsetCoord> landed;
  for (const auto& [cell, tile] : split.Halves) {
    if (!_board.Holds(tile, cell)) continue;
    _board.PendingSplitCoords.Remove(tile);
    _modifiers.RefreshOverlays(tile);
    _board.Events.DispatchEvent(CustomEventType::SplitLanded, SplitLandedEvent{tile, cell->Type()});
    landed.push_back(tile);
  }
  return landed;
}

// The halves are already in the model and only need to be shown in place. No `SplitLanded` is sent
// and no merge is checked.
void SplitQueue::Abandon(const Split& split) {
  DestroyAll(split.ModifierVisuals);
  if (split.SwapCell) split.SwapCell->Entity().Destroy();
  if (split.Picture) split.Picture->Entity().Destroy();
  for (const auto& [cell, tile] : split.Halves) {
    if (!_board.Holds(tile, cell)) continue;
    _board.PendingSplitCoords.Remove(tile);
    cell->PlaceAt(BoardModel::OffsetToWorld(tile));
    cell->Entity().SetActive(true);
  }
}

}  // namespace hexfold::board
