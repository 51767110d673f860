#include "board/field/move_handler.hpp"

#include "board/animation/cell_motions.hpp"
#include "board/field/merge_resolver.hpp"
#include "board/modifiers/tile_modifiers.hpp"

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
    _board.Events.DispatchEvent(CustomEventType::ExtraSlotPurchaseRequest, ExtraSlotPurchaseRequestEvent{coord});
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
  const OffsetCoord from = TileOf(fromCollider);
  // The selected cell may have merged or been carried off since it was tapped.
  if (const Ref<TileView> cell = _selectedTile; _board.Holds(from, cell) && _round.AcceptsMoves()) {
    if (const Path path = BoardPathfinder::FindPath(_board.Model, from, TileOf(toCollider)); path.empty()) {
      Refuse(*cell);
    } else {
      WalkAsync(cell, path).Forget("[FieldComponent] WalkAsync failed: {0}");
    }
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
  const OffsetCoord from = TileOf(fromCollider);
  const OffsetCoord to = TileOf(toCollider);
  const Ref<TileView> cell = _selectedTile;
  if (!_board.Holds(from, cell) || !_round.AcceptsMoves()) {
    ClearSelection();
  } else if (BoardPathfinder::FindPath(_board.Model, from, to).empty()) {
    // Both the path check and the drop report their refusal. A blocker or a tile for sale turns the drop away before
    // the path check.
    if (_board.Model.CellsEmpty.Contains(to) && !_board.Model.BlockerEntities.Contains(to)) Refuse(*cell);
    Refuse(*cell);
    ClearSelection();
  } else {
    ClearSelection();
    cell->PlaceAt(BoardModel::OffsetToWorld(to));
    ArriveAsync(cell, from, to).Forget("[FieldComponent] ArriveAsync failed: {0}");
  }
}

TileView* MoveHandler::MovableCellAt(OffsetCoord coord) const {
  return _board.PendingSplitCoords.Contains(coord) ? nullptr : _board.CellAt(coord);
}

void MoveHandler::Select(TileView& cell) {
  if (_selectedTile && _selectedTile != &cell) _selectedTile->PlayAnimation(CellAnimation::Deselect);
  _selectedTile = &cell;
  cell.Entity().BringToFront();
  cell.PlayAnimation(CellAnimation::Select);
}

void MoveHandler::Refuse(TileView& cell) {
  cell.PlayAnimation(CellAnimation::WrongPath);
  _board.Events.DispatchEvent(CustomEventType::MoveBlocked);
}

// The cell keeps its old tile in the model until it arrives, and the board goes on meanwhile.
Task<> MoveHandler::WalkAsync(Ref<TileView> cell, Path path) {
  co_await CancelWith(_board.Work.Token());
  {
    const auto walking = _board.Settle.BeginWalk();
    co_await AnimationMoveCell::MoveCell(*cell, path);
  }
  co_await ArriveAsync(cell, path.front().ToOffsetEvenQ(), path.back().ToOffsetEvenQ());
}

// A move lands once the moves before it have ended, so that moves which overlap end as the same moves made one after
// the other. Its undo snapshot is the board just before it lands, and the history keeps the order of landing. On a
// board that is at rest, and in a gravity pass's wait, it lands at once.
Task<> MoveHandler::ArriveAsync(Ref<TileView> cell, OffsetCoord from, OffsetCoord to) {
  co_await CancelWith(_board.Work.Token());
  {
    const auto landing = _board.Settle.BeginLanding();
    co_await _board.UntilMovesEndAsync();
  }
  if (_board.Holds(from, cell) && _board.Model.IsFree(to) && _round.AcceptsMoves()) {
    FinishMove(*cell, from, to);
  } else if (_board.Holds(from, cell)) {
    // Whatever has taken the cell off its tile has taken its view along.
    cell->PlaceAt(BoardModel::OffsetToWorld(from));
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
