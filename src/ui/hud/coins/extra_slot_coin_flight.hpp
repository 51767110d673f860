#pragma once

#include <optional>

#include "foundation/events/board_events.hpp"
#include "foundation/events/event_manager.hpp"
#include "ui/hud/coins/score_coin_config.hpp"
#include "ui/hud/coins/score_coin_pool.hpp"

namespace hexfold::ui {

// Delivers the coins for a bought tile, which is what turns it into a tile of the board. No coin is shown: the answer
// comes inside the dispatch of the purchase.
class ExtraSlotCoinFlight : public Component {
 public:
  void Construct(IEventManager& events);

 protected:
  void OnStarted() override;

 private:
  void OnGameStart();
  void OnPurchased(const ExtraSlotPurchasedEvent& purchase);

  std::shared_ptr<ScoreCoinConfig> _config;
  Ref<Node> _coinFlightLayer;
  // The pool holds at least this many coins.
  int _coinCount = 5;

  IEventManager* _eventManager = nullptr;
  std::optional<ScoreCoinPool> _pool;

  HEXFOLD_FIELDS(ExtraSlotCoinFlight, _config, _coinFlightLayer, _coinCount)
};

}  // namespace hexfold::ui
