/*
 * Keeps one price tag for each tile on sale. Show replaces the whole set, while Convert takes a
 * single tag out, puts a real slot in its place and lets the tag play its farewell alone.
 */
#include "mechanics/extra_slots/buyable_cells_view.hpp"

#include "engine/tasks/waits.hpp"
#include "mechanics/extra_slots/buyable_cell_view.hpp"

namespace hexfold::mechanics {

namespace {

constexpr float kSwellDuration = 0.18F;
constexpr float kSwell = 0.25F;
// This has to outlast the flight of the lock, which ends 0.33 seconds after PlayConvert, as the
// tag is destroyed afterwards.
constexpr float kConvertDuration = 0.6F;

}  // namespace

void BuyableCellsView::Show(const std::vector<board::BuyableCell>& cells) {
  Clear();
  for (const auto& [coord, cost] : cells) {
    // Skips tiles that are already open, and keeps the first price when a tile is listed twice.
    if (_model.CellsEmpty.Contains(coord) || _cells.Contains(coord)) continue;
    Node* tile = _cellFactory.CreateBuyableCell();
    if (tile == nullptr) continue;
    _field.PlaceOnEmptyLayer(*tile, coord);
    if (auto* view = tile->FindInChildren<BuyableCellView>()) view->Setup(coord, cost);
    _cells.Set(coord, tile);
  }
  _field.RefreshLayoutFit();
}

void BuyableCellsView::Clear() {
  for (const auto& [coord, tile] : _cells) {
    if (tile) tile->Destroy();
  }
  _cells.Clear();
  _field.RefreshLayoutFit();
}

void BuyableCellsView::Convert(OffsetCoord coord) {
  const Ref<Node> tile = _cells.GetOr(coord);
  // Removal comes first, so a second call for the tile does nothing, and Clear no longer touches a
  // tag that is playing out.
  if (!_cells.Remove(coord)) return;
  _field.AddExtraSlotCell(coord);
  // The slot is added even when its tag has already gone.
  if (!tile) return;
  // Presses go to the new tile below, or a selection made now would vanish with the tag.
  for (auto* collider : tile->FindAllInChildren<HexCollider>()) collider->SetEnabled(false);
  PlayConvertAsync(tile).Forget("[BuyableCellsView] PlayConvertAsync failed: {0}");
}

Task<> BuyableCellsView::PlayConvertAsync(Ref<Node> tile) {
  // Ties the task to the tile, so it does not go on after a wait to use a destroyed node.
  co_await CancelWith(tile->Lifetime());
  const Vec2 scale = tile->Scale();
  // The sine rises from 0 to 1 and falls back, so the tag is 1.25 times its own size halfway
  // through.
  const auto swell = [tile, scale](float t) { tile->SetScale(scale * (1 + kSwell * std::sin(kPi * t))); };
  co_await Tween(kSwellDuration, swell).BoundTo(*tile).Play();
  // Restores the exact scale, since the sine at the end is not quite zero in floats.
  tile->SetScale(scale);
  if (auto* view = tile->FindInChildren<BuyableCellView>()) view->PlayConvert();
  co_await Delay(kConvertDuration);
  tile->Destroy();
}

}  // namespace hexfold::mechanics
