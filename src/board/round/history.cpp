/*
 * Keeps a short stack of board states for undo, storing cell types instead of views, so a snapshot
 * outlives the cells it describes. The start and the end of a round clear it.
 */
#include "board/round/history.hpp"

namespace hexfold::board {

namespace {

OrderedMap<OffsetCoord, CellType> TypesOf(const ViewMap& views) {
  OrderedMap<OffsetCoord, CellType> types;
  for (const auto& [coord, view] : views) {
    // Tiles whose view is null are left out of the snapshot.
    if (view) types.Set(coord, view->Type());
  }
  return types;
}

}  // namespace

HistoryField::HistoryField(IEventManager& events) {
  for (const auto kind : {CustomEventType::Start, CustomEventType::GameOver, CustomEventType::LevelComplete}) {
    events.AddEventListeners(kind, this, &HistoryField::Clear);
  }
}

void HistoryField::TakeSnapshot(const ViewMap& fieldView, const ViewMap& blockerView, std::vector<int> goalProgresses) {
  _snapshots.push_back({TypesOf(fieldView), TypesOf(blockerView), std::move(goalProgresses)});
  // The eleventh snapshot pushes out the oldest, so at most ten undos are possible.
  if (_snapshots.size() > MaxDepth) _snapshots.pop_front();
}

FieldSnapshot HistoryField::GetSnapshot() {
  if (_snapshots.empty()) return {};
  FieldSnapshot newest = std::move(_snapshots.back());
  _snapshots.pop_back();
  return newest;
}

}  // namespace hexfold::board
