#include "board/field/move_handler.hpp"

#include "board/animation/cell_motions.hpp"
#include "board/field/merge_resolver.hpp"
#include "board/field/turns.hpp"
#include "board/modifiers/tile_modifiers.hpp"
#include "engine/base/scope_guard.hpp"

namespace hexfold::board {

namespace {

constexpr float kDragOpacity = 0.4F;
constexpr float kDragScale = 0.95F;

OffsetCoord TileOf(const HexCollider& collider) {
  return Ref<ICellEntity>(collider.GetNode().FindInParents<ICellEntity>())->Coord();
}

}  // namespace

MoveHandler::MoveHandler(BoardContext& board, HexInputController2D& input, IHistory& history,
                         const IGoalProgressStore& goals, const IRoundController& round, TileModifiers& modifiers,
                         MergeResolver& merges)
    : _board(board),
      _input(input),
      _history(history),
      _goals(goals),
      _round(round),
      _modifiers(modifiers),
      _merges(merges) {
  input.OnSelect.Add(this, &MoveHandler::OnSelect);
  input.OnDeselect.Add(this, &MoveHandler::OnDeselect);
  input.OnPairSelected.Add(this, &MoveHandler::OnPairSelected);
  input.OnDrag.Add(this, &MoveHandler::OnDrag);
  input.OnDrop.Add(this, &MoveHandler::OnDrop);
}

void MoveHandler::ClearSelection() {
  OnDeselect();
  _input.ClearSelection();
}

void MoveHandler::OnSelect(HexCollider& collider) {
  const OffsetCoord coord = TileOf(collider);
  // The only colliders beside the tiles are those of the tiles for sale.
  if (!_board.Model.CellsEmpty.Contains(coord)) {
    BuyAsync(coord).Forget("[FieldComponent] BuyAsync failed: {0}");
  } else if (TileView* cell = MovableCellAt(coord)) {
    Select(*cell);
    _board.Events.DispatchEvent(CustomEventType::SelectCell);
  }
}

void MoveHandler::OnDeselect() {
  if (const auto cell = std::exchange(_selectedTile, nullptr)) cell->PlayAnimation(CellAnimation::Deselect);
  if (const auto copy = std::exchange(_draggedTile, nullptr)) copy->Destroy();
}

void MoveHandler::OnPairSelected(HexCollider& fromCollider, HexCollider& toCollider) {
  if (const OffsetCoord from = TileOf(fromCollider); _round.AcceptsActions()) {
    MoveAsync(PickedAt(from), from, TileOf(toCollider), Gesture::Taps).Forget("[FieldComponent] MoveAsync failed: {0}");
  }
  ClearSelection();
}

void MoveHandler::OnDrag(HexCollider& fromCollider, HexCollider& toCollider) {
  if (!_draggedTile) {
    TileView* cell = MovableCellAt(TileOf(fromCollider));
    ICellEntity* copy = cell != nullptr ? _board.Factory.Create(cell->Type()) : nullptr;
    if (copy == nullptr) return;
    Select(*cell);
    copy->SetOpacity(kDragOpacity);
    _draggedTile = &copy->Entity();
    _draggedTile->SetParent(&_board.Nodes.Root);
    _draggedTile->SetScale(kDragScale);
  }
  _draggedTile->SetPosition(BoardModel::OffsetToWorld(TileOf(toCollider)));
}

void MoveHandler::OnDrop(HexCollider& fromCollider, HexCollider& toCollider) {
  if (const OffsetCoord from = TileOf(fromCollider); _round.AcceptsActions()) {
    MoveAsync(PickedAt(from), from, TileOf(toCollider), Gesture::Drag).Forget("[FieldComponent] MoveAsync failed: {0}");
  }
  ClearSelection();
}

// The selected cell may have merged or been carried off since it was picked up. The move is then of whatever cell
// stands on its tile when its turn comes.
Ref<TileView> MoveHandler::PickedAt(OffsetCoord from) const {
  return _board.Holds(from, _selectedTile) ? _selectedTile : nullptr;
}

TileView* MoveHandler::MovableCellAt(OffsetCoord coord) const {
  TileView* cell = _board.PendingSplitCoords.Contains(coord) ? nullptr : _board.CellAt(coord);
  return std::ranges::find(_moving, cell) == _moving.end() ? cell : nullptr;
}

void MoveHandler::Select(TileView& cell) {
  if (_selectedTile && _selectedTile != &cell) _selectedTile->PlayAnimation(CellAnimation::Deselect);
  _selectedTile = &cell;
  cell.Entity().BringToFront();
  cell.PlayAnimation(CellAnimation::Select);
}

void MoveHandler::Refuse(TileView& cell, Gesture gesture, OffsetCoord to) {
  // Both the path check and the drop report their refusal. A blocker or a tile for sale turns the drop away before the
  // path check.
  const int refusals =
      gesture == Gesture::Drag && _board.Model.CellsEmpty.Contains(to) && !_board.Model.BlockerEntities.Contains(to)
          ? 2
          : 1;
  for (int i = 0; i < refusals; ++i) {
    cell.PlayAnimation(CellAnimation::WrongPath);
    _board.Events.DispatchEvent(CustomEventType::MoveBlocked);
  }
}

// The cell sets off at once along the path that is free now, and keeps its old tile in the model until its turn. Then
// the path is searched again on the board that the actions before have left, and the move lands, or is refused as it
// would have been on that board. A cell that found no path at first sets off when its turn comes, and once it has
// arrived, waits for the board to settle again.
//
// A move is made on tiles, as it would be one after the other: when the actions before have carried the picked cell
// off its tile or merged it away, the move is of the cell that stands there when its turn comes, if any.
Task<> MoveHandler::MoveAsync(Ref<TileView> picked, OffsetCoord from, OffsetCoord to, Gesture gesture) {
  co_await CancelWith(_board.Work.Token());
  std::optional turn(_board.Settle.TakeTurn(SettleState::Waiter::Move));
  // This move's own mark on the cell it moves: another move may have marked the same cell.
  Ref<TileView> cell;
  const auto take = [this, &cell](TileView* next) {
    if (const auto mark = std::ranges::find(_moving, cell); cell && mark != _moving.end()) _moving.erase(mark);
    cell = next;
    if (cell) _moving.push_back(cell);
  };
  const ScopeGuard settled([&take] { take(nullptr); });
  take(picked.Get());

  bool hasArrived = false;
  if (const Path path = BoardPathfinder::FindPath(_board.Model, from, to); cell && !path.empty()) {
    co_await GoAsync(cell, path, gesture);
    hasArrived = true;
  }
  while ((turn = co_await UntilTurnAsync(*std::move(turn), _board.Work.Token()))) {
    if (!_board.Holds(from, cell)) {
      // Whatever has taken it off its tile has taken its view along. The cell there now may have been picked up by a
      // move made later, which then finds it gone in its turn, as it would have one after the other.
      take(_board.CellAt(from));
      if (!cell) co_return;
      hasArrived = false;
    }
    const Path path = _round.AcceptsActions() ? BoardPathfinder::FindPath(_board.Model, from, to) : Path{};
    if (path.empty()) break;
    if (hasArrived) {
      FinishMove(*cell, from, to);
      co_return;
    }
    co_await GoAsync(cell, path, gesture);
    hasArrived = true;
  }
  if (!_board.Holds(from, cell)) co_return;
  cell->PlaceAt(BoardModel::OffsetToWorld(from));
  // A decided round turns moves away without a word.
  if (_round.AcceptsActions()) Refuse(*cell, gesture, to);
}

Task<> MoveHandler::GoAsync(Ref<TileView> cell, Path path, Gesture gesture) {
  co_await CancelWith(_board.Work.Token());
  if (gesture == Gesture::Drag) {
    cell->PlaceAt(BoardModel::OffsetToWorld(path.back().ToOffsetEvenQ()));
  } else {
    const auto walking = _board.Settle.BeginWalk();
    co_await AnimationMoveCell::MoveCell(*cell, path);
  }
}

Task<> MoveHandler::BuyAsync(OffsetCoord tile) {
  co_await CancelWith(_board.Work.Token());
  const auto turn = co_await UntilTurnAsync(_board.Settle.TakeTurn(SettleState::Waiter::Action), _board.Work.Token());
  if (turn && _round.AcceptsActions()) {
    _board.Events.DispatchEvent(CustomEventType::ExtraSlotPurchaseRequest, ExtraSlotPurchaseRequestEvent{tile});
  }
}

void MoveHandler::FinishMove(TileView& cell, OffsetCoord from, OffsetCoord to) {
  _history.TakeSnapshot(_board.Model.FieldView, _board.Model.BlockerEntities, _goals.SnapshotGoalProgresses());
  _board.Model.PutCell(cell, to);
  _board.TakeCellOff(from);
  cell.PlaceAt(BoardModel::OffsetToWorld(to));
  _modifiers.RefreshOverlays(to);
  BounceNeighbours(to);
  _board.Events.DispatchEvent(CustomEventType::MovePerformed, MovePerformedEvent{from, to});
  _merges.CheckCell(to);
}

void MoveHandler::BounceNeighbours(OffsetCoord center) {
  for (const OffsetCoord tile : NeighboursOf(center)) {
    if (TileView* cell = _board.CellAt(tile)) {
      PlayBounce(*cell, BoardModel::OffsetToWorld(tile), BoardModel::OffsetToWorld(center));
    }
  }
}

}  // namespace hexfold::board
