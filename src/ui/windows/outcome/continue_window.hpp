/*
 * Declares the continue window and the offer it displays. The presenter fills a
 * `ContinueWindowData` and passes it to the show; the window only reads it, adds the balances from
 * its two services, and reports the choice on the bus.
 */
#pragma once

#include <string>

#include "engine/graphics/label.hpp"
#include "foundation/values/round.hpp"
#include "meta/economy/currency_service.hpp"
#include "meta/economy/energy_service.hpp"
#include "ui/windows/core/base_window.hpp"

namespace hexfold::ui {

// A snapshot taken when the offer is made. Later changes in the services do not reach it.
struct ContinueWindowData final : meta::IWindowData {
  std::string_view Tag() const override { return "ContinueWindow"; }

  RoundLossReason Reason = RoundLossReason::BoardFull;
  CurrencyType Currency = CurrencyType::Coins;
  int Price = 0;
  // Counted from 1.
  int Attempt = 1;
  bool CanAfford = true;
  // Energy, not the currency of `Price`: it goes on the replay button's label.
  int ReplayEnergyPrice = 0;
};

// Offers to continue a lost round. It closes itself, and only then sends the player's decision on the bus.
class ContinueWindow : public InputLockingWindow {
 public:
  // Hides the base's one-argument version but calls it first, to hand over the bus. The services
  // are kept as pointers and must outlive the window.
  void Construct(IEventManager& events, meta::IEnergyService& energy, meta::ICurrencyService& currency);

  std::string_view Id() const override { return "ContinueWindow"; }
  meta::WindowLayer Layer() const override { return meta::WindowLayer::Popup; }
  Task<> ShowAsync(WindowAnimation animation, meta::WindowDataPtr data) override;

 protected:
  void OnCreated() override;

 private:
  void Bind(const ContinueWindowData& offer);
  void BindCounters(bool payWithTicket);
  void SendDecision(CustomEventType kind);

  // One notice is shown for each loss reason. A reason that matches neither leaves both hidden.
  Ref<Node> _boardFullNotice;
  Ref<Node> _timeOutNotice;
  Ref<Label> _priceText;
  // `{0}` takes the price, so a price of 100 gives "100" by default.
  std::string _priceFormat = "{0}";
  Ref<Node> _coinIcon;
  Ref<Node> _luckyTicketIcon;
  Ref<Button> _applyButton;
  Ref<Button> _exitButton;
  Ref<Button> _replayButton;
  Ref<Button> _adButton;
  Ref<Label> _replayPriceText;
  Ref<Label> _energyCounterText;
  Ref<Label> _currencyCounterText;
  Ref<Node> _currencyCounterCoinIcon;
  Ref<Node> _currencyCounterTicketIcon;

  // Read-only here: the window displays balances and leaves any payment to whoever hears its
  // event.
  const meta::IEnergyService* _energy = nullptr;
  const meta::ICurrencyService* _currency = nullptr;

  HEXFOLD_FIELDS(ContinueWindow, _boardFullNotice, _timeOutNotice, _priceText, _priceFormat, _coinIcon,
                 _luckyTicketIcon, _applyButton, _exitButton, _replayButton, _adButton, _replayPriceText,
                 _energyCounterText, _currencyCounterText, _currencyCounterCoinIcon, _currencyCounterTicketIcon)
};

}  // namespace hexfold::ui
