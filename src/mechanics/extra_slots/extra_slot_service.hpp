#pragma once

#include <map>

#include "foundation/events/board_events.hpp"
#include "mechanics/extra_slots/buyable_cells_view.hpp"
#include "mechanics/levels/level_manager.hpp"
#include "meta/economy/currency_service.hpp"

namespace hexfold::mechanics {

// Sells the level's extra tiles. A tile is paid for on request, and joins the board for the rest of the round when the
// HUD reports its coins as delivered.
class ExtraSlotService final : public board::IExtraSlotOffers, public Object {
 public:
  ExtraSlotService(IEventManager& events, const ILevelManager& levels, meta::ICurrencyService& currency,
                   BuyableCellsView& view);

  void RefreshBuyableCells() override;

 private:
  void OnPurchaseRequest(const ExtraSlotPurchaseRequestEvent& request);
  void OnCoinsDelivered(const ExtraSlotCoinsDeliveredEvent& delivery) { _view.Convert(delivery.Coord); }
  void OnGameEnd();

  IEventManager& _events;
  const ILevelManager& _levels;
  meta::ICurrencyService& _currency;
  BuyableCellsView& _view;
  // Of the tiles that are still for sale.
  std::map<OffsetCoord, int> _costs;
};

}  // namespace hexfold::mechanics
