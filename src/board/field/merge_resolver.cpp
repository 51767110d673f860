/*
 * Merges matching chains and goes on merging on the same tile until it no longer matches.
 * HasMatchAt looks for a chain, then UpCell finds it again, clears it and puts a result or a split
 * in its place. The asynchronous checks count as busy work and lock input from their first pause
 * on, while CheckBatch runs straight through. They all share _chainCandidates and _chainStep,
 * which tell a cascade from a first merge in the events.
 */
#include "board/field/merge_resolver.hpp"

#include <ranges>
#include <span>

#include "board/field/cell_remover.hpp"
#include "board/field/input_lock.hpp"
#include "board/layers/blocker_layer.hpp"
#include "board/modifiers/multiplier_layer.hpp"
#include "board/modifiers/split_queue.hpp"
#include "board/modifiers/tile_modifiers.hpp"
#include "engine/tasks/waits.hpp"
#include "foundation/values/haptics.hpp"

namespace hexfold::board {

MergeResolver::MergeResolver(BoardContext& board, CellRemover& remover, TileModifiers& modifiers,
                             MultiplierLayer& multipliers, BlockerLayer& blockers, SplitQueue& splits)
    : _board(board),
      _remover(remover),
      _modifiers(modifiers),
      _multipliers(multipliers),
      _blockers(blockers),
      _splits(splits) {}

Chain MergeResolver::FindTileChain(OffsetCoord start) const {
  const ICellEntity* cell = _board.Model.CellAt(start);
  if (cell == nullptr || _board.PendingSplitCoords.Contains(start)) return {};
  return FindChain(_board.Model, start, cell->Type(), start);
}

void MergeResolver::CheckCell(OffsetCoord coord, Refill refill) {
  CheckCellAsync(coord, refill).Forget("[FieldComponent] CheckCellAsync failed: {0}");
}

Task<> MergeResolver::CheckCellAsync(OffsetCoord coord, Refill refill) {
  co_await CancelWith(_board.Work.Token());
  // A move starts a fresh count. Its first merge goes out with ChainStep 0 and IsChain false;
  // PlaceResult then marks the tile, so a second merge there goes out with ChainStep 1 and IsChain
  // true.
  _chainStep = 0;
  _chainCandidates.Clear();
  _board.JustCreatedCoords.Clear();
  if (!HasMatchAt(coord)) {
    if (refill == Refill::Yes) SpawnNewCells();
    co_return;
  }
  {
    // The inner scope ends this work before ChainComplete is sent, so the settle state no longer
    // counts it by then.
    const auto busy = _board.Settle.BeginWork();
    UpCell(coord);
    co_await CascadeSequencedAsync(coord);
  }
  _board.Events.DispatchEvent(CustomEventType::ChainComplete);
}

void MergeResolver::SpawnNewCells() {
  if (const auto& gravity = _board.Mechanics.Gravity; gravity && gravity->HasGravity()) {
    // Raised before the event goes out, so its handlers already find this spawn noted.
    ++_board.SpawnsAfterGravity;
    _board.Events.DispatchEvent(CustomEventType::ChainComplete);
  } else {
    _board.Events.DispatchEvent(CustomEventType::SpawnNextCells);
  }
}

// Each step searches again after its pause: a ring may have turned meanwhile.
Task<> MergeResolver::CascadeSequencedAsync(OffsetCoord coord) {
  InputLock lock(_board.Events);
  while (HasMatchAt(coord)) {
    if (_board.Config.MergeCascadeDelay > 0) {
      // With no delay configured the lock is never engaged; repeated calls send LockInput just
      // once.
      lock.Engage();
      co_await Delay(_board.Config.MergeCascadeDelay, _board.Work.Token());
    }
    if (HasMatchAt(coord)) {
      ++_chainStep;
      UpCell(coord);
    }
  }
}

Task<> MergeResolver::CheckNewbornAsync(std::vector<OffsetCoord> cellsForCheck) {
  co_await CancelWith(_board.Work.Token());
  {
    InputLock lock(_board.Events);
    // Declared after the lock and so destroyed before it: when UnlockInput goes out, this work is
    // no longer counted.
    const auto busy = _board.Settle.BeginWork();
    _board.Events.DispatchEvent(CustomEventType::DispatchEnabled, false);
    bool hasMerged = false;
    for (const OffsetCoord coord : std::views::reverse(cellsForCheck)) {
      while (HasMatchAt(coord)) {
        // The flag carries over from tile to tile, so the first merge comes at once and later ones
        // wait: three merges make two pauses.
        if (hasMerged && _board.Config.MergeChainDelay > 0) {
          lock.Engage();
          co_await Delay(_board.Config.MergeChainDelay);
        }
        if (HasMatchAt(coord)) UpCell(coord);
        hasMerged = true;
      }
    }
    _chainCandidates.Clear();
  }
  _board.Events.DispatchEvent(CustomEventType::ChainComplete);
  _board.Events.DispatchEvent(CustomEventType::DispatchEnabled, true);
}

void MergeResolver::CheckBatch(const std::vector<OffsetCoord>& coords) {
  bool hasMerged = false;
  for (const OffsetCoord coord : coords) {
    if (!_board.Model.FieldView.Contains(coord)) continue;
    // Cleared for each tile, so a result left by an earlier tile of the batch does not turn this
    // merge into a cascade.
    _chainCandidates.Clear();
    if (!HasMatchAt(coord)) continue;
    UpCell(coord);
    CheckCellCascade(coord);
    hasMerged = true;
  }
  if (hasMerged) _board.Events.DispatchEvent(CustomEventType::MergeBatchComplete);
}

void MergeResolver::CheckCellCascade(OffsetCoord coord) {
  while (HasMatchAt(coord)) {
    ++_chainStep;
    UpCell(coord);
  }
}

// Needs a match on the tile, as it uses the cell and skips the chain's first entry without a
// check. Callers ask HasMatchAt right before, with no pause in between.
void MergeResolver::UpCell(OffsetCoord coord) {
  IEventManager& events = _board.Events;
  const Chain chain = FindTileChain(coord);
  const int size = static_cast<int>(chain.size());
  const CellType merged = _board.Model.CellAt(coord)->Type();
  const CellType result = MergeResultOf(merged, _board.Config);
  const bool isChain = _chainCandidates.Contains(coord);
  events.DispatchEvent(CustomEventType::CellMatched, CellMatchedEvent{.CenterCoord = coord,
                                                                      .ResultType = result,
                                                                      .ChainSize = size,
                                                                      .Multiplier = 1,
                                                                      .IsChain = isChain,
                                                                      .ChainStep = _chainStep});
  events.DispatchEvent(CustomEventType::Vibrate, isChain ? HapticType::Medium : HapticType::Light);

  // Built before the chain is cleared, because the product is taken over multipliers that the
  // steps below consume. The score is the result type's number, not yet multiplied.
  const CellUpgradedEvent upgrade{.Coord = coord,
                                  .NewType = result,
                                  .ScoreGained = static_cast<int>(result),
                                  .IsChain = isChain,
                                  .Multiplier = _multipliers.ProductOver(chain),
                                  .ChainStep = _chainStep};
  std::optional<Split> split = _splits.TakePromoters(chain);
  _remover.RemoveCell(coord);
  _blockers.DestroyAdjacentBlockers(chain);

  const std::span others(chain.begin() + 1, chain.end());
  if (!split) {
    PlaceResult(coord, result);
    events.DispatchEvent(CustomEventType::CellUpgraded, upgrade);
    for (const OffsetCoord tile : others) _remover.RemoveCellForMerge(tile, coord);
    return;
  }

  for (const OffsetCoord tile : others) {
    // The split still needs its swap cell, so that one is hidden and taken off its tile instead of
    // being removed. Its multiplier must then be consumed here.
    if (_board.Holds(tile, split->SwapCell)) {
      split->SwapCell->Entity().SetActive(false);
      _board.TakeCellOff(tile);
      _multipliers.Consume(tile);
    } else {
      _remover.RemoveCellForMerge(tile, coord);
    }
  }
  // Must follow the loop, which still reads the swap cell that is moved away here.
  _splits.SplitPromoter(std::move(*split), merged, upgrade.Multiplier);
  events.DispatchEvent(CustomEventType::PromoterActivated, PromoterActivatedEvent{coord, result, size - 1});
  events.DispatchEvent(CustomEventType::CellUpgraded, upgrade);
}

void MergeResolver::PlaceResult(OffsetCoord coord, CellType result) {
  ICellEntity* cell = _board.Factory.Create(result);
  if (cell == nullptr) {
    Log::Warning("[FieldComponent] UpCell: no prefab for {0}", result);
    return;
  }
  _board.Model.PutCell(*cell, coord);
  _chainCandidates.Add(coord);
  _board.JustCreatedCoords.Add(coord);
  _board.Events.DispatchEvent(CustomEventType::SpawnCell,
                              SpawnCellEvent{.Coord = coord, .Cell = cell, .IsMergeResult = true});
  _modifiers.RefreshOverlays(coord);
}

}  // namespace hexfold::board
