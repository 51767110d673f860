/*
 * Answers questions about hex geometry and occupancy from three maps that share one coordinate
 * key. Whether a tile is free is worked out from the maps at each call, so there is no cached
 * state to keep in step.
 */
#include "board/model/board_model.hpp"

#include <algorithm>

namespace hexfold::board {

std::array<OffsetCoord, 6> NeighboursOf(OffsetCoord coord) {
  std::array<OffsetCoord, 6> neighbours;
  std::ranges::transform(coord.ToCubeEvenQ().GetNeighbors(), neighbours.begin(), &CubeCoord::ToOffsetEvenQ);
  return neighbours;
}

Vec2 BoardModel::OffsetToWorld(OffsetCoord coord) {
  // Odd columns sit half a tile higher. Column 1, row 0 gives row -0.5, so its centre is at x =
  // 138 and y = about 79.7.
  const float row = static_cast<float>(coord.Row) - 0.5F * static_cast<float>(coord.Col & 1);
  return {static_cast<float>(coord.Col) * ColumnStep, -HexHeight * row};
}

bool BoardModel::IsFree(OffsetCoord coord) const {
  return CellsEmpty.Contains(coord) && !FieldView.Contains(coord) && !BlockerEntities.Contains(coord);
}

std::vector<OffsetCoord> BoardModel::GetFreeCoords() const {
  std::vector<OffsetCoord> coords = CellsEmpty.Keys();
  // Erasing keeps the order of CellsEmpty, so a seeded pick from this list can be repeated.
  std::erase_if(coords, [this](OffsetCoord coord) { return !IsFree(coord); });
  return coords;
}

int BoardModel::GetCellFreeCount() const {
  return static_cast<int>(std::ranges::count_if(CellsEmpty, [this](const auto& tile) { return IsFree(tile.first); }));
}

bool BoardModel::HasAnyMove() const {
  return std::ranges::any_of(FieldView, [this](const auto& cell) {
    return std::ranges::any_of(NeighboursOf(cell.first), [this](OffsetCoord next) { return IsFree(next); });
  });
}

ICellEntity* BoardModel::CellAt(OffsetCoord coord) const {
  const auto* cell = FieldView.Find(coord);
  return cell != nullptr ? cell->Get() : nullptr;
}

ICellEntity* BoardModel::GetCellByCoordinate(OffsetCoord coord) const {
  ICellEntity* cell = CellAt(coord);
  return cell != nullptr ? cell : CellsEmpty.GetOr(coord).Get();
}

void BoardModel::PutCell(ICellEntity& cell, OffsetCoord coord) {
  cell.SetCoord(coord);
  // Replaces a cell already listed on this tile; an entry under the cell's earlier tile is not
  // removed here.
  FieldView.Set(coord, &cell);
}

}  // namespace hexfold::board
