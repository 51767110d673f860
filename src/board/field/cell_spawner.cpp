/*
 * Puts new cells into the model and has their arrival shown. The starting cells are placed in one
 * go, while a refill drops its cells one by one, waits until they have landed, keeps their tiles
 * for the merge check and then calls back. Both paths mark the tile as just created and end in
 * `Arrive`, which applies a waiting modifier and refreshes the overlays.
 */
#include "board/field/cell_spawner.hpp"

#include <memory>

#include "board/model/chain_search.hpp"
#include "board/modifiers/tile_modifiers.hpp"
#include "engine/tasks/waits.hpp"

namespace hexfold::board {

void CellSpawner::Spawn(const std::vector<int>& numbers) {
  const BoardModel& model = _board.Model;
  std::vector<OffsetCoord> reserved = _modifiers.ReservedCoords();
  // A reserved tile may be occupied, and the loop below places cells on this list without asking
  // again.
  std::erase_if(reserved, [&model](OffsetCoord tile) { return !model.IsFree(tile); });

  // With 6 numbers, 4 free tiles and 2 of them reserved, 4 cells are made: the first two go to the
  // reserved tiles, the others where they complete no chain.
  const std::size_t count = std::min<std::size_t>(numbers.size(), model.GetCellFreeCount());
  for (std::size_t i = 0; i < count; ++i) {
    ICellEntity* cell = _board.Factory.CreateByNumber(numbers[i]);
    if (cell == nullptr) {
      Log::Warning("[FieldComponent] Spawn: no prefab for tile type {0}, skipping.", numbers[i]);
      continue;
    }
    const auto wouldMatch = [&](OffsetCoord tile) {
      return IsMatch(FindChain(model, tile, cell->Type(), tile), _board.Config);
    };
    if (const auto tile = i < reserved.size() ? reserved[i] : _placer.PickMatchFree(wouldMatch)) {
      SpawnCellAt(*cell, *tile);
    } else {
      // The factory has already made the cell, so one without a tile must be destroyed here.
      cell->Entity().Destroy();
    }
  }
}

void CellSpawner::SpawnCellAt(ICellEntity& cell, OffsetCoord coord) {
  _board.Model.PutCell(cell, coord);
  _board.JustCreatedCoords.Add(coord);
  _board.Events.DispatchEvent(CustomEventType::SpawnCell, SpawnCellEvent{.Coord = coord, .Cell = &cell});
  Arrive(coord);
}

// Bound to the round and not to the board's work: whatever becomes of the cells, the queue waits for the callback.
Task<> CellSpawner::SpawnSequenceAsync(std::vector<Ref<ICellEntity>> cells, std::function<void()> callback) {
  co_await CancelWith(_round.Token());
  // Cuts from the back. Of 5 cells with 3 free tiles, the first 3 are kept and drop in the order
  // third, second, first.
  cells.resize(std::min<std::size_t>(cells.size(), _board.Model.GetCellFreeCount()));
  std::vector<OffsetCoord> tiles;
  {
    const auto busy = _board.Settle.BeginWork();
    const auto isReserved = [this](OffsetCoord tile) { return _modifiers.IsReserved(tile); };
    std::vector<Task<>> landings;
    while (!cells.empty()) {
      // A cell may have been destroyed during the interval. It is then passed over and takes no
      // tile.
      if (const auto tile = cells.back() ? _placer.PickPreferring(isReserved) : std::nullopt) {
        landings.push_back(DropAsync(cells.back(), *tile));
        tiles.push_back(*tile);
      }
      cells.pop_back();
      // No wait follows the last cell: 3 cells make 2 intervals.
      if (!cells.empty() && _board.Config.SpawnInterval > 0) co_await Delay(_board.Config.SpawnInterval);
    }
    co_await WhenAll(std::move(landings));
  }
  // Stored before the callback, which may ask for the merge check, and after the work above has
  // ended.
  _cellsForCheck = std::move(tiles);
  if (callback) callback();
}

Task<> CellSpawner::DropAsync(Ref<ICellEntity> cell, OffsetCoord tile) {
  co_await CancelWith(_round.Token());
  _board.Model.PutCell(*cell, tile);
  _board.JustCreatedCoords.Add(tile);

  const Task<> landed = UntilCalledBack([&](const auto& callback) {
    _board.Events.DispatchEvent(CustomEventType::SpawnCellNext, SpawnCellLoopEvent{callback, tile, cell});
  });
  _board.Events.DispatchEvent(CustomEventType::CellSpawned, CellSpawnedEvent{tile, cell->Type()});
  co_await landed;
  // The cell may have been moved or removed while it fell, and an empty tile must not use up its
  // modifier.
  if (_board.Model.FieldView.Contains(tile)) Arrive(tile);
}

void CellSpawner::Arrive(OffsetCoord tile) {
  _modifiers.TryApplyPendingModifier(tile);
  _modifiers.RefreshOverlays(tile);
}

}  // namespace hexfold::board
