/*
 * Carries out the boosters on the model and puts a saved board back. Removals, whether of one
 * cell, a type or a random handful, end in `FinishRemoval`, which reports the count and asks for
 * new cells once the field is empty. An upgrade replaces the cell with a new one and then looks
 * for a merge. The selection calls change only the opacity of the cells.
 */
#include "board/layers/booster_layer.hpp"

#include <algorithm>

#include "board/animation/cell_motions.hpp"
#include "board/field/cell_remover.hpp"
#include "board/field/cell_spawner.hpp"
#include "board/field/merge_resolver.hpp"
#include "board/field/move_handler.hpp"
#include "board/modifiers/tile_modifiers.hpp"
#include "engine/base/random.hpp"

namespace hexfold::board {

namespace {

constexpr int kRandomRemovalCount = 5;

// A cell whose view is gone is never a target. Only the upgrade has a ceiling: it refuses `T8192`
// and whatever ranks above it.
bool IsSelectableForBooster(const Ref<ICellEntity>& cell, BoosterType type) {
  return cell && (type != BoosterType::UpgradeSelected || cell->Type() < CellType::T8192);
}

// Adds random members of the pool until the result has `count`.
void TakeRandom(std::vector<OffsetCoord> pool, int count, std::vector<OffsetCoord>& result) {
  // A partial shuffle: each step swaps a random member from position i onwards into place i, so no
  // member is taken twice. A pool that is too small is used up without filling the result.
  const int size = static_cast<int>(pool.size());
  for (int i = 0; i < size && std::ssize(result) < count; ++i) {
    std::swap(pool[i], pool[GameplayRandom().Range(i, size)]);
    result.push_back(pool[i]);
  }
}

}  // namespace

BoosterLayer::BoosterLayer(BoardContext& board, IGoalProgressStore& goals, TileModifiers& modifiers,
                           IFieldBlockerLayer& blockers, CellRemover& remover, MergeResolver& merges,
                           CellSpawner& spawner, MoveHandler& moves, CellType lowPriorityRank)
    : _board(board),
      _goals(goals),
      _modifiers(modifiers),
      _blockers(blockers),
      _remover(remover),
      _merges(merges),
      _spawner(spawner),
      _moves(moves),
      _lowPriorityRank(lowPriorityRank) {}

// Counts cells only; `IsBoosterTarget` also accepts a blocker for `RemoveOne`.
int BoosterLayer::CountBoosterTargets(BoosterType type) const {
  const auto isTarget = [type](const auto& entry) { return IsSelectableForBooster(entry.second, type); };
  return static_cast<int>(std::ranges::count_if(FieldView(), isTarget));
}

bool BoosterLayer::IsBoosterTarget(OffsetCoord coord, BoosterType type) const {
  return IsSelectableForBooster(FieldView().GetOr(coord), type) ||
         (type == BoosterType::RemoveOne && _blockers.HasBlocker(coord));
}

void BoosterLayer::BeginCellSelection(BoosterType type) {
  for (const auto& [coord, cell] : FieldView()) {
    if (cell) cell->SetOpacity(IsSelectableForBooster(cell, type) ? 1 : BoosterDimOpacity);
  }
}

void BoosterLayer::EndCellSelection() {
  for (const auto& [coord, cell] : FieldView()) {
    if (cell) cell->SetOpacity(1);
  }
}

void BoosterLayer::RemoveCellBooster(OffsetCoord coord) {
  // A blocker counts as one removed piece. A tile with neither blocker nor cell sends no event.
  if (_blockers.HasBlocker(coord)) {
    _blockers.RemoveBlocker(coord);
    FinishRemoval(1);
  } else if (FieldView().Contains(coord)) {
    RemoveCells({coord});
  }
}

void BoosterLayer::RemoveAllOfTypeBooster(CellType type) {
  // Gathered before the removal, so that the view map does not change while it is walked.
  std::vector<OffsetCoord> coords;
  for (const auto& [coord, cell] : FieldView()) {
    if (cell && cell->Type() == type) coords.push_back(coord);
  }
  RemoveCells(coords);
}

void BoosterLayer::RemoveFiveRandomBooster() { RemoveCells(GetRandomCoords(kRandomRemovalCount)); }

std::vector<OffsetCoord> BoosterLayer::GetRandomCoords(int count) const {
  std::vector<OffsetCoord> low;
  std::vector<OffsetCoord> high;
  for (const auto& [coord, cell] : FieldView()) {
    if (cell) (cell->Type() < _lowPriorityRank ? low : high).push_back(coord);
  }
  std::vector<OffsetCoord> result;
  // With 3 low cells, 6 high ones and a count of 5, all 3 low cells go and 2 random high ones with
  // them. A field with fewer than 5 cells gives them all.
  TakeRandom(std::move(low), count, result);
  TakeRandom(std::move(high), count, result);
  return result;
}

void BoosterLayer::RemoveCells(const std::vector<OffsetCoord>& coords) {
  for (const OffsetCoord coord : coords) _remover.RemoveCell(coord);
  if (!coords.empty()) FinishRemoval(static_cast<int>(coords.size()));
}

void BoosterLayer::FinishRemoval(int count) {
  _board.Events.DispatchEvent(CustomEventType::BoosterCellsRemoved, BoosterCellsRemovedEvent{count});
  // Otherwise only a move refills, and there is nothing left to move.
  if (FieldView().IsEmpty()) _board.Events.DispatchEvent(CustomEventType::SpawnNextCells);
}

void BoosterLayer::UpgradeCellBooster(OffsetCoord coord) {
  const Ref<ICellEntity> old = FieldView().GetOr(coord);
  if (!IsSelectableForBooster(old, BoosterType::UpgradeSelected)) return;
  // Read before the old cell is destroyed, since the new cell, the event and the score all come
  // from it.
  const CellType doubled = Multiplied(old->Type(), 2);
  old->Entity().Destroy();
  _modifiers.DestroyModifierVisual(coord);
  _board.TakeCellOff(coord);

  ICellEntity* cell = _board.Factory.Create(doubled);
  if (cell == nullptr) {
    Log::Warning("[FieldComponent] UpgradeCellBooster: no prefab for {0}", doubled);
    return;
  }
  _spawner.SpawnCellAt(*cell, coord);
  // The score is the whole numeric value of the new type, not its gain over the old one.
  _board.Events.DispatchEvent(
      CustomEventType::CellUpgraded,
      CellUpgradedEvent{.Coord = coord, .NewType = doubled, .ScoreGained = static_cast<int>(doubled)});
  // The new cell may complete a chain where it stands. This comes after the event, so listeners
  // hear of the upgrade before any merge it sets off.
  _merges.CheckCell(coord, Refill::No);
}

void BoosterLayer::RestoreSnapshot(const FieldSnapshot& snapshot) {
  // The old pieces go first, along with the selection and the merge state that belonged to them,
  // so that the snapshot's pieces are set on a cleared board.
  _board.ClearPieces();
  _moves.ClearSelection();
  _merges.Reset();

  std::vector<Ref<ICellEntity>> restored;
  for (const auto& [coord, type] : snapshot.Cells) {
    if (ICellEntity* cell = _board.Factory.Create(type)) {
      _spawner.SpawnCellAt(*cell, coord);
      restored.emplace_back(cell);
    } else {
      Log::Warning("[FieldComponent] RestoreSnapshot: no prefab for {0}", type);
    }
  }
  // `PlaceBlocker` refuses a tile that is not free, so this too relies on the clearing above.
  for (const OffsetCoord coord : snapshot.Blockers.Keys()) _blockers.PlaceBlocker(coord);
  AnimationUndoRestore::Restore(restored);
  _goals.RestoreProgresses(snapshot.GoalProgresses);
}

}  // namespace hexfold::board
