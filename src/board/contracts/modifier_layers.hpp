#pragma once

// The three modifiers. Multipliers and promoters belong to their tile and never move; a rank upgrader travels with its
// cell. A placement that is refused returns false and changes nothing.

#include <vector>

#include "foundation/events/board_events.hpp"

namespace hexfold::board {

class IFieldMultiplierLayer {
 public:
  virtual ~IFieldMultiplierLayer() = default;

  // A single-use multiplier goes with the first cell that is removed from it.
  virtual bool PlaceMultiplier(OffsetCoord coord, FactorType type, bool isMultiUse) = 0;
  virtual void RemoveMultiplier(OffsetCoord coord) = 0;
  virtual bool HasMultiplier(OffsetCoord coord) const = 0;
  // 1 on a tile without a multiplier.
  virtual int GetMultiplierAt(OffsetCoord coord) const = 0;
  virtual int ActiveMultiplierCount() const = 0;
  // The tiles that hold a cell and no modifier.
  virtual std::vector<OffsetCoord> GetAvailableCoordsForMultiplier() const = 0;
};

class IFieldPromoterLayer {
 public:
  virtual ~IFieldPromoterLayer() = default;

  // Only under a cell.
  virtual bool PlacePromoter(OffsetCoord coord) = 0;
  virtual void RemovePromoter(OffsetCoord coord) = 0;
  virtual bool HasPromoter(OffsetCoord coord) const = 0;
  virtual int ActivePromoterCount() const = 0;
  // The cells that have no modifier and touch no promoter or upgrader.
  virtual std::vector<OffsetCoord> GetOccupiedCoordsWithoutPromoter() const = 0;
  // Keeps a promoter for the next cell that is placed on the tile.
  virtual void RegisterPendingPromoter(OffsetCoord coord) = 0;
};

class IFieldRankUpgraderLayer {
 public:
  virtual ~IFieldRankUpgraderLayer() = default;

  virtual bool PlaceRankUpgrader(OffsetCoord coord, int activationTurns) = 0;
  virtual void RemoveRankUpgrader(OffsetCoord coord) = 0;
  virtual bool HasRankUpgrader(OffsetCoord coord) const = 0;
  virtual int ActiveRankUpgraderCount() const = 0;
  // The cells that have no modifier and touch no promoter or upgrader.
  virtual std::vector<OffsetCoord> GetOccupiedCoordsWithoutRankUpgrader() const = 0;
  // Keeps an upgrader for the next cell that is placed on the tile.
  virtual void RegisterPendingRankUpgrader(OffsetCoord coord, int activationTurns) = 0;
  // Counts a move, and doubles the cells whose turn has come. Returns the upgrades for the caller to announce.
  virtual std::vector<RankUpgraderActivatedEvent> TickRankUpgraders() = 0;
  // Merges at once whatever the upgrades have completed.
  virtual void CheckRankUpgraderCells(const std::vector<OffsetCoord>& coords) = 0;
};

}  // namespace hexfold::board
