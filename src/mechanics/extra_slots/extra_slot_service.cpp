/*
 * Keeps a price for each tile on offer and turns a purchase request into a payment.
 * `RefreshBuyableCells` fills the price map and the view together, and the end of a round empties
 * both. A paid request only removes the price and announces the purchase; the view converts the
 * tile later, when the delivery event arrives.
 */
#include "mechanics/extra_slots/extra_slot_service.hpp"

namespace hexfold::mechanics {

ExtraSlotService::ExtraSlotService(IEventManager& events, const ILevelManager& levels, meta::ICurrencyService& currency,
                                   BuyableCellsView& view)
    : _events(events), _levels(levels), _currency(currency), _view(view) {
  events.AddEventListeners(CustomEventType::ExtraSlotPurchaseRequest, this, &ExtraSlotService::OnPurchaseRequest);
  events.AddEventListeners(CustomEventType::ExtraSlotCoinsDelivered, this, &ExtraSlotService::OnCoinsDelivered);
  events.AddEventListeners(CustomEventType::GameOver, this, &ExtraSlotService::OnGameEnd);
  events.AddEventListeners(CustomEventType::LevelComplete, this, &ExtraSlotService::OnGameEnd);
}

void ExtraSlotService::RefreshBuyableCells() {
  std::vector<board::BuyableCell> cells = _levels.GetBuyableCells();
  _costs.clear();
  for (const auto& [coord, cost] : cells) _costs[coord] = cost;
  // A tile that is listed twice costs its later price, so that is the one to show.
  for (auto& [coord, cost] : cells) cost = _costs[coord];
  _view.Show(cells);
}

void ExtraSlotService::OnPurchaseRequest(const ExtraSlotPurchaseRequestEvent& request) {
  const auto offer = _costs.find(request.Coord);
  if (offer == _costs.end()) return;
  // A copy of the entry, since both values are still needed for the event after `erase` has
  // removed it.
  const auto [coord, cost] = *offer;
  if (!_currency.TrySpend(CurrencyType::Coins, cost)) {
    _events.DispatchEvent(CustomEventType::ExtraSlotPurchaseFailed, ExtraSlotPurchaseFailedEvent{coord, cost});
    return;
  }
  // Taken off before the event goes out, so a second request for the same tile finds no offer and
  // is not charged.
  _costs.erase(coord);
  _events.DispatchEvent(CustomEventType::ExtraSlotPurchased, ExtraSlotPurchasedEvent{coord, cost});
}

void ExtraSlotService::OnGameEnd() {
  _costs.clear();
  _view.Clear();
}

}  // namespace hexfold::mechanics
