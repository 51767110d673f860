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

void MoveHandler::OnSelect(HexCollider& collider, std::uint64_t cell) {
  const OffsetCoord coord = TileOf(collider);
  // The only colliders beside the tiles are those of the tiles for sale.
  if (!_board.Model.CellsEmpty.Contains(coord)) {
    BuyAsync(coord).Forget("[FieldComponent] BuyAsync failed: {0}");
  } else if (TileView* selected = _board.CellById(cell)) {
    Select(*selected);
    _board.Events.DispatchEvent(CustomEventType::SelectCell);
  }
}

void MoveHandler::OnDeselect() {
  if (const auto cell = std::exchange(_selectedTile, nullptr)) cell->PlayAnimation(CellAnimation::Deselect);
  if (const auto copy = std::exchange(_draggedTile, nullptr)) copy->Destroy();
}

void MoveHandler::OnPairSelected(HexCollider& /*fromCollider*/, HexCollider& toCollider) {
  if (_round.AcceptsActions()) {
    MoveAsync(_selectedTile, TileOf(toCollider), Gesture::Taps).Forget("[FieldComponent] MoveAsync failed: {0}");
  }
  ClearSelection();
}

void MoveHandler::OnDrag(HexCollider& /*fromCollider*/, HexCollider& toCollider, std::uint64_t cell) {
  if (!_draggedTile) {
    TileView* pressed = _board.CellById(cell);
    ICellEntity* copy = pressed != nullptr ? _board.Factory.Create(pressed->Type()) : nullptr;
    if (copy == nullptr) return;
    Select(*pressed);
    copy->SetOpacity(kDragOpacity);
    _draggedTile = &copy->Entity();
    _draggedTile->SetParent(&_board.Nodes.Root);
    _draggedTile->SetScale(kDragScale);
  }
  _draggedTile->SetPosition(BoardModel::OffsetToWorld(TileOf(toCollider)));
}

void MoveHandler::OnDrop(HexCollider& /*fromCollider*/, HexCollider& toCollider, std::uint64_t cell) {
  if (_round.AcceptsActions()) {
    MoveAsync(_board.CellById(cell), TileOf(toCollider), Gesture::Drag)
        .Forget("[FieldComponent] MoveAsync failed: {0}");
  }
  ClearSelection();
}

void MoveHandler::Select(TileView& cell) {
  if (_selectedTile && _selectedTile != &cell) _selectedTile->PlayAnimation(CellAnimation::Deselect);
  _selectedTile = &cell;
  cell.Entity().BringToFront();
  cell.PlayAnimation(CellAnimation::Select);
}

void MoveHandler::Refuse(TileView* cell, Gesture gesture, OffsetCoord to) {
  // Both the path check and the drop report their refusal. A blocker or a tile for sale turns the drop away before the
  // path check.
  const int refusals =
      gesture == Gesture::Drag && _board.Model.CellsEmpty.Contains(to) && !_board.Model.BlockerEntities.Contains(to)
          ? 2
          : 1;
  for (int i = 0; i < refusals; ++i) {
    if (cell != nullptr) cell->PlayAnimation(CellAnimation::WrongPath);
    _board.Events.DispatchEvent(CustomEventType::MoveBlocked);
  }
}

// The cell sets off at once along the path that is free now, unless it is on its way already, and keeps its tile in
// the model until its turn. Then the path is searched again on the board that the actions before have left, from
// wherever they have left the cell, and the move lands, or is refused as it would have been on that board. A cell that
// could not set off at once does so when its turn comes, and once it has arrived, waits for the board to settle again.
//
// The move is of the cell that the player touched. When the actions before have merged it away or taken it off the
// board, the move is refused: the player aimed at that cell, and no other takes its place.
Task<> MoveHandler::MoveAsync(Ref<TileView> cell, OffsetCoord to, Gesture gesture) {
  co_await CancelWith(_board.Work.Token());
  std::optional turn(_board.Settle.TakeTurn(SettleState::TurnKind::Move));
  const bool isFree = cell && !IsMoving(*cell);
  if (cell) _moving.push_back(cell);
  const ScopeGuard settled([this, &cell] {
    if (const auto mark = std::ranges::find(_moving, cell); cell && mark != _moving.end()) _moving.erase(mark);
  });

  // The tile that the cell stood on when it set off, if it has.
  std::optional<OffsetCoord> setOffFrom;
  if (const auto from = cell ? _board.TileOf(*cell) : std::nullopt; isFree && from) {
    if (const Path path = BoardPathfinder::FindPath(_board.Model, *from, to); !path.empty()) {
      co_await GoAsync(cell, path, gesture);
      setOffFrom = from;
    }
  }
  while ((turn = co_await UntilTurnAsync(*std::move(turn), _board.Work.Token()))) {
    const auto from = cell ? _board.TileOf(*cell) : std::nullopt;
    if (!from) break;
    // Whatever has carried it off its tile meanwhile has carried its view along.
    if (setOffFrom != from) setOffFrom.reset();
    // One that the actions before have carried onto the tile aimed at has no move left to make there.
    const Path path =
        _round.AcceptsActions() && *from != to ? BoardPathfinder::FindPath(_board.Model, *from, to) : Path{};
    if (path.empty()) break;
    if (setOffFrom) {
      FinishMove(*cell, *from, to);
      co_return;
    }
    co_await GoAsync(cell, path, gesture);
    setOffFrom = from;
  }
  const auto from = cell ? _board.TileOf(*cell) : std::nullopt;
  if (from) cell->PlaceAt(BoardModel::OffsetToWorld(*from));
  // A decided round turns moves away without a word.
  if (_round.AcceptsActions()) Refuse(from ? cell.Get() : nullptr, gesture, to);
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
  const auto turn = co_await UntilTurnAsync(_board.Settle.TakeTurn(SettleState::TurnKind::Action), _board.Work.Token());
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
