/*
 * Keeps the multiplier tiles together with their views, and mirrors them as overlays on the cells
 * standing there. Placing and removing both change `_tiles` first and then call RefreshOverlay,
 * which reads the new state. Scoring takes the product over a chain, and Consume then uses up
 * single-use tiles.
 */
#include "board/modifiers/multiplier_layer.hpp"

#include "board/modifiers/tile_modifiers.hpp"

namespace hexfold::board {

bool MultiplierLayer::PlaceMultiplier(OffsetCoord coord, FactorType type, bool isMultiUse) {
  // Refusals come before the factory call, so a refused placement creates no view.
  if (type == FactorType::None || !_board.Model.CellsEmpty.Contains(coord) || _modifiers.HasAnyModifier(coord)) {
    return false;
  }
  IFactorEntity* view = _board.Factory.Create(type);
  if (view == nullptr) return false;
  _tiles.Set(coord, {type, isMultiUse, &view->Entity()});
  PlaceOnTile(view->Entity(), _board.Nodes.Modifiers, coord);
  view->SetCoord(coord);
  RefreshOverlay(coord);
  return true;
}

void MultiplierLayer::RemoveMultiplier(OffsetCoord coord) {
  const Tile* tile = _tiles.Find(coord);
  if (tile == nullptr) return;
  // `tile` points into the map and is valid only until Remove, so the view is destroyed first.
  if (tile->View) tile->View->Destroy();
  _tiles.Remove(coord);
  RefreshOverlay(coord);
  // Told last, when HasMultiplier already answers false for this tile.
  if (const auto& lifetimes = _board.Mechanics.Multipliers) lifetimes->OnMultiplierRemovedFromField(coord);
}

int MultiplierLayer::GetMultiplierAt(OffsetCoord coord) const {
  const Tile* tile = _tiles.Find(coord);
  // A tile without a multiplier counts as 1, which leaves a product unchanged: factors 2, 1 and 3
  // give 6.
  return tile != nullptr ? static_cast<int>(tile->Type) : 1;
}

std::vector<OffsetCoord> MultiplierLayer::GetAvailableCoordsForMultiplier() const {
  std::vector<OffsetCoord> coords = _board.Model.FieldView.Keys();
  std::erase_if(coords, [this](OffsetCoord coord) { return _modifiers.HasAnyModifier(coord); });
  return coords;
}

int MultiplierLayer::ProductOver(const Chain& chain) const {
  int product = 1;
  for (const OffsetCoord coord : chain) product = SaturatingMultiply(product, GetMultiplierAt(coord));
  return product;
}

void MultiplierLayer::Consume(OffsetCoord coord) {
  if (const Tile* tile = _tiles.Find(coord); tile != nullptr && !tile->IsMultiUse) RemoveMultiplier(coord);
}

void MultiplierLayer::RefreshOverlay(OffsetCoord coord) {
  TileView* cell = _board.CellAt(coord);
  if (cell == nullptr) return;
  const Tile* tile = _tiles.Find(coord);
  cell->SetFactorOverlay(tile != nullptr ? _board.Factory.CreateFactorOverlay(tile->Type) : nullptr);
}

void MultiplierLayer::Reset() {
  // Unlike RemoveMultiplier, this neither refreshes overlays nor notifies the lifetimes.
  for (const auto& [coord, tile] : _tiles) {
    if (tile.View) tile.View->Destroy();
  }
  _tiles.Clear();
}

}  // namespace hexfold::board
