/*
 * Takes a numbered cell out of the model at once and leaves its view on screen until an animation
 * has had its time. The removals share this pattern and differ in whether they announce the loss,
 * use up the multiplier and send the view flying. The delayed destruction counts as work on the
 * settle state.
 */
#include "board/field/cell_remover.hpp"

#include "board/modifiers/multiplier_layer.hpp"
#include "board/modifiers/tile_modifiers.hpp"
#include "engine/base/scope_guard.hpp"
#include "engine/tasks/waits.hpp"

namespace hexfold::board {

namespace {

constexpr float kMergeAwayDuration = 0.3F;

float FindAnimClipDuration(const Animator* animator, std::string_view name) {
  const AnimatorController* controller = animator != nullptr ? animator->Controller() : nullptr;
  const AnimationClip* clip = controller != nullptr ? controller->FindClip(name) : nullptr;
  // Zero when the animator, its controller or the clip is absent, so a missing clip never keeps
  // the board busy.
  return clip != nullptr ? clip->Length : 0;
}

}  // namespace

void CellRemover::RemoveCell(OffsetCoord coord) {
  // Comes before the removal, because the cell and its type are read from the model.
  Announce(coord);
  RemoveCellForUpgrade(coord);
  _multipliers.Consume(coord);
}

void CellRemover::RemoveCellForMerge(OffsetCoord coord, OffsetCoord targetCoord) {
  ICellEntity& cell = Announce(coord);
  DestroyAfter(cell, kMergeAwayDuration);
  _modifiers.DestroyModifierVisual(coord);
  _board.TakeCellOff(coord);
  _multipliers.Consume(coord);
  // Sent last: the model has let the cell go, but the view still has its 0.3 seconds for the
  // flight.
  _board.Events.DispatchEvent(CustomEventType::CellMergeFlight, CellMergeFlightEvent{&cell, targetCoord});
}

void CellRemover::RemoveCellForUpgrade(OffsetCoord coord) {
  ICellEntity& cell = *_board.Model.FieldView.GetOr(coord);
  cell.PlayAnimation(CellAnimation::Destroy);
  DestroyAfter(cell, FindAnimClipDuration(cell.GetAnimator(), "Hide"));
  _modifiers.DestroyModifierVisual(coord);
  _board.TakeCellOff(coord);
}

ICellEntity& CellRemover::Announce(OffsetCoord coord) {
  ICellEntity& cell = *_board.Model.FieldView.GetOr(coord);
  _board.Events.DispatchEvent(CustomEventType::CellDestroyed, CellDestroyedEvent{coord, cell.Type()});
  return cell;
}

void CellRemover::DestroyAfter(ICellEntity& cell, float duration) {
  DestroyAfterAsync(&cell.Entity(), duration).Forget("[FieldComponent] DestroyAfterAsync failed: {0}");
}

Task<> CellRemover::DestroyAfterAsync(Ref<Node> view, float duration) {
  // Declared before the guard and so released after it: the view is gone by the time the work
  // ends.
  const auto busy = _board.Settle.BeginWork();
  // Runs on cancellation too. A reset may have destroyed the view already, hence the check.
  const ScopeGuard destroy([&view] {
    if (view) view->Destroy();
  });
  co_await Delay(duration, _board.Work.Token());
}

}  // namespace hexfold::board
