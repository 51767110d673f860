#pragma once

#include <vector>

#include "board/round/history.hpp"
#include "foundation/values/boosters.hpp"

namespace hexfold::board {

class IFieldBlockerLayer {
 public:
  virtual ~IFieldBlockerLayer() = default;

  // Only on a free tile.
  virtual bool PlaceBlocker(OffsetCoord coord) = 0;
  virtual void RemoveBlocker(OffsetCoord coord) = 0;
  virtual bool HasBlocker(OffsetCoord coord) const = 0;
  virtual int ActiveBlockerCount() const = 0;
  virtual std::vector<OffsetCoord> GetAvailableCoordsForBlocker() const = 0;
};

// What boosters do to the board. A removal refills nothing, unless it leaves no cell to move.
class IFieldBoosterLayer {
 public:
  virtual ~IFieldBoosterLayer() = default;

  virtual const ViewMap& FieldView() const = 0;
  virtual const ViewMap& BlockerView() const = 0;
  // Blockers never count.
  virtual int CountBoosterTargets(BoosterType type) const = 0;

  virtual void RemoveCellBooster(OffsetCoord coord) = 0;
  virtual void RemoveAllOfTypeBooster(CellType type) = 0;
  // Takes low numbers first.
  virtual void RemoveFiveRandomBooster() = 0;
  virtual void UpgradeCellBooster(OffsetCoord coord) = 0;
  // Replaces the cells, the blockers and the goal progress, and ends the work that was under way on the old ones.
  virtual void RestoreSnapshot(const FieldSnapshot& snapshot) = 0;

  // Dims the cells that the booster cannot take, until the selection ends.
  virtual void BeginCellSelection(BoosterType type) = 0;
  virtual void EndCellSelection() = 0;
  virtual bool IsBoosterTarget(OffsetCoord coord, BoosterType type) const = 0;
};

}  // namespace hexfold::board
