/*
 * Lays out the board's tiles and keeps them centred and fitted to the screen. BuildField moves the
 * root, adds the tiles one by one, then backs the lone gaps and refits. Model.CellsEmpty is the
 * shared record of which tiles exist, and the other steps read it.
 */
#include "board/field/tile_grid.hpp"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/base/log.hpp"

namespace hexfold::board {

namespace {

// Needs at least one tile. Odd columns sit half a hex higher: a largest column of 6 and row of 4
// give column 3 and row 2, lifted to 1.5 hex heights down.
Vec2 CenterOf(const std::vector<OffsetCoord>& tiles) {
  const float col = static_cast<float>(std::ranges::max(tiles, {}, &OffsetCoord::Col).Col) / 2;
  const float row = static_cast<float>(std::ranges::max(tiles, {}, &OffsetCoord::Row).Row) / 2;
  const float lift = 0.5F * static_cast<float>(static_cast<int>(col) & 1);
  return {col * BoardModel::ColumnStep, -BoardModel::HexHeight * (row - lift)};
}

Rect BoundsOf(const std::vector<OffsetCoord>& tiles) {
  if (tiles.empty()) return {};
  Vec2 min = BoardModel::OffsetToWorld(tiles.front());
  Vec2 max = min;
  for (const OffsetCoord tile : tiles) {
    min = glm::min(min, BoardModel::OffsetToWorld(tile));
    max = glm::max(max, BoardModel::OffsetToWorld(tile));
  }
  // Widens the box from the outer tiles' centres to their edges.
  const Vec2 reach{BoardModel::HexSize, BoardModel::HexHeight / 2};
  return Rect::FromCorners(min - reach, max + reach);
}

}  // namespace

void TileGrid::BuildField(const std::vector<OffsetCoord>& tiles) {
  if (tiles.empty()) {
    Log::Error("[FieldComponent] BuildField: level data is null or empty.");
    return;
  }
  _center = CenterOf(tiles);
  _board.Nodes.Root.SetPosition(-_center);
  for (const OffsetCoord tile : tiles) AddExtraSlotCell(tile);
  // Has to wait until all tiles are in, or a tile not yet added would pass for a gap.
  DarkenLoneGaps();
  RefreshLayoutFit();
}

// The sky seen through a gap of one tile would pass for a tile, so such a gap gets a backing without a face.
void TileGrid::DarkenLoneGaps() {
  const auto isTile = [this](OffsetCoord coord) { return _board.Model.CellsEmpty.Contains(coord); };
  for (const OffsetCoord tile : _board.Model.CellsEmpty.Keys()) {
    // A lone gap has a tile right above it, so looking below each tile finds every such gap
    // exactly once.
    const OffsetCoord below{tile.Col, tile.Row + 1};
    if (isTile(below) || !std::ranges::all_of(NeighboursOf(below), isTile)) continue;
    ICellEntity* view = _board.Factory.Create(CellType::Simple);
    if (view == nullptr) return;
    PlaceBacking(*view, below);
    view->Entity().Destroy();
  }
}

void TileGrid::PlaceBacking(ICellEntity& tile, OffsetCoord coord) {
  const auto* field = tile.Entity().Find<CellField>();
  if (field != nullptr && field->Backing() != nullptr) PlaceOnTile(*field->Backing(), _board.Nodes.Backings, coord);
}

void TileGrid::AddExtraSlotCell(OffsetCoord coord) {
  if (_board.Model.CellsEmpty.Contains(coord)) return;
  ICellEntity* view = _board.Factory.Create(CellType::Simple);
  // Recorded even when the factory gives no view, so the coordinate still counts as a tile.
  _board.Model.CellsEmpty.Set(coord, view);
  if (view == nullptr) return;

  PlaceOnEmptyLayer(view->Entity(), coord);
  // A bought tile appears behind its price tag, which is still fading away.
  view->Entity().SetSiblingIndex(0);
  PlaceBacking(*view, coord);
}

void TileGrid::PlaceOnEmptyLayer(Node& tile, OffsetCoord coord) {
  PlaceOnTile(tile, _board.Nodes.Tiles, coord);
  // MoveHandler reads a touched tile's place from the view above its collider, so the views must
  // carry the coordinate.
  for (ICellEntity* view : tile.FindAllInChildren<ICellEntity>()) view->SetCoord(coord);
}

void TileGrid::RefreshLayoutFit() {
  if (_fitter) _fitter->Refresh(_board.Nodes.Root, BoundsOf(GetAllFieldCoords()));
}

std::vector<OffsetCoord> TileGrid::CoordsForSale() const {
  const auto& forSale = _board.Mechanics.BuyableCells;
  return forSale ? forSale->Coords() : std::vector<OffsetCoord>{};
}

std::vector<OffsetCoord> TileGrid::GetAllFieldCoords() const {
  std::vector<OffsetCoord> coords = _board.Model.CellsEmpty.Keys();
  // Tiles for sale count too, so the fit leaves room for them before they are bought.
  std::ranges::copy(CoordsForSale(), std::back_inserter(coords));
  return coords;
}

}  // namespace hexfold::board
