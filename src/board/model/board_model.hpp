#pragma once

#include <array>
#include <numbers>
#include <vector>

#include "board/model/ordered_map.hpp"
#include "engine/base/math.hpp"
#include "engine/objects/ref.hpp"
#include "foundation/values/cell_entity.hpp"

namespace hexfold::board {

using CoordSet = OrderedSet<OffsetCoord>;
using ViewMap = OrderedMap<OffsetCoord, Ref<ICellEntity>>;

// By direction number.
std::array<OffsetCoord, 6> NeighboursOf(OffsetCoord coord);

// The tiles of the board and what stands on them. A tile is free when it holds neither a cell nor a blocker.
struct BoardModel {
  // In board units: from the centre to a corner, from corner to corner, and from side to side.
  static constexpr float HexSize = 92;
  static constexpr float HexWidth = 2 * HexSize;
  static constexpr float HexHeight = HexSize * std::numbers::sqrt3_v<float>;
  static constexpr float ColumnStep = 0.75F * HexWidth;

  // The centre of a tile, in board units.
  static Vec2 OffsetToWorld(OffsetCoord coord);

  int TotalFieldSize() const { return CellsEmpty.Count(); }
  bool IsFree(OffsetCoord coord) const;
  std::vector<OffsetCoord> GetFreeCoords() const;
  int GetCellFreeCount() const;
  // Whether some cell has a free neighbour.
  bool HasAnyMove() const;

  // The numbered cell on a tile, if any.
  ICellEntity* CellAt(OffsetCoord coord) const;
  // The numbered cell on a tile, else the tile's own view, else none.
  ICellEntity* GetCellByCoordinate(OffsetCoord coord) const;

  // Enters a cell and tells it where it stands.
  void PutCell(ICellEntity& cell, OffsetCoord coord);

  // Every tile, whatever stands on it.
  ViewMap CellsEmpty;
  // The numbered cells.
  ViewMap FieldView;
  ViewMap BlockerEntities;
};

}  // namespace hexfold::board
