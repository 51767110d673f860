/*
 * Answers each `ExtraSlotPurchased` with `ExtraSlotCoinsDelivered` for the same coordinate, and
 * fills a coin pool at the start of a game.
 */
#include "ui/hud/coins/extra_slot_coin_flight.hpp"

#include "foundation/scopes/injection.hpp"

namespace hexfold::ui {

void ExtraSlotCoinFlight::OnStarted() { InjectFromApplication(GetNode()); }

void ExtraSlotCoinFlight::Construct(IEventManager& events) {
  _eventManager = &events;
  events.AddEventListeners(CustomEventType::Start, this, &ExtraSlotCoinFlight::OnGameStart);
  events.AddEventListeners(CustomEventType::ExtraSlotPurchased, this, &ExtraSlotCoinFlight::OnPurchased);
}

void ExtraSlotCoinFlight::OnGameStart() {
  // The pool outlives the round, so later starts end here.
  if (_pool || !_config || !_config->FlyingCoinTemplate) return;
  _pool.emplace(_config->FlyingCoinTemplate, _coinFlightLayer ? *_coinFlightLayer : GetNode());
  // With a `CoinPrewarm` of 8 and a `_coinCount` of 5, eight coins are made.
  _pool->Prewarm(std::max(_config->CoinPrewarm, _coinCount));
}

void ExtraSlotCoinFlight::OnPurchased(const ExtraSlotPurchasedEvent& purchase) {
  _eventManager->DispatchEvent(CustomEventType::ExtraSlotCoinsDelivered, ExtraSlotCoinsDeliveredEvent{purchase.Coord});
}

}  // namespace hexfold::ui
