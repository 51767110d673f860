#pragma once

#include <deque>
#include <vector>

#include "board/model/board_model.hpp"
#include "foundation/events/event_manager.hpp"

namespace hexfold::board {

// What an undo brings back. Modifiers, the queue and the score are not part of it.
struct FieldSnapshot {
  OrderedMap<OffsetCoord, CellType> Cells;
  OrderedMap<OffsetCoord, CellType> Blockers;
  std::vector<int> GoalProgresses;
};

class IHistory {
 public:
  virtual ~IHistory() = default;

  virtual bool CanUndo() const = 0;
  virtual void TakeSnapshot(const ViewMap& fieldView, const ViewMap& blockerView, std::vector<int> goalProgresses) = 0;
  // Takes the newest snapshot out; an empty one when there is none.
  virtual FieldSnapshot GetSnapshot() = 0;
  virtual void Clear() = 0;
};

class HistoryField final : public IHistory, public Object {
 public:
  static constexpr std::size_t MaxDepth = 10;

  explicit HistoryField(IEventManager& events);

  bool CanUndo() const override { return !_snapshots.empty(); }
  void TakeSnapshot(const ViewMap& fieldView, const ViewMap& blockerView, std::vector<int> goalProgresses) override;
  FieldSnapshot GetSnapshot() override;
  void Clear() override { _snapshots.clear(); }

 private:
  std::deque<FieldSnapshot> _snapshots;
};

}  // namespace hexfold::board
