/*
 * Shows why the round was lost, what continuing costs and what the player has, and turns a button
 * press into an event. `ShowAsync` binds the offer before the base class shows the window, so the
 * labels are filled in from the start. The balances are read from the services at that moment and
 * are not refreshed later.
 */
#include "ui/windows/outcome/continue_window.hpp"

#include "engine/base/log.hpp"
#include "ui/widgets/optional_parts.hpp"

namespace hexfold::ui {

void ContinueWindow::Construct(IEventManager& events, meta::IEnergyService& energy, meta::ICurrencyService& currency) {
  InputLockingWindow::Construct(events);
  _energy = &energy;
  _currency = &currency;
}

void ContinueWindow::OnCreated() {
  OnClick(_applyButton, [this] { SendDecision(CustomEventType::ContinueRequested); });
  OnClick(_exitButton, [this] { SendDecision(CustomEventType::ContinueDeclined); });
  OnClick(_replayButton, [this] { SendDecision(CustomEventType::ContinueReplayRequested); });
  SetInteractable(_adButton, false);
}

Task<> ContinueWindow::ShowAsync(WindowAnimation animation, meta::WindowDataPtr data) {
  if (const auto* offer = dynamic_cast<const ContinueWindowData*>(data.get())) {
    Bind(*offer);
  } else {
    // The window is still shown without its data, with its labels as they were, and its buttons
    // still send their decisions.
    Log::Warning("[ContinueWindow] Не прийшла ContinueWindowData — ціну показати нічим.");
  }
  return InputLockingWindow::ShowAsync(animation, std::move(data));
}

void ContinueWindow::Bind(const ContinueWindowData& offer) {
  SetShown(_boardFullNotice, offer.Reason == RoundLossReason::BoardFull);
  SetShown(_timeOutNotice, offer.Reason == RoundLossReason::TimeOut);

  // Any currency other than the lucky ticket is shown as coins, both here and in the counters.
  const bool payWithTicket = offer.Currency == CurrencyType::LuckyTicket;
  SetText(_priceText, Format(_priceFormat, offer.Price));
  SetShown(_coinIcon, !payWithTicket);
  SetShown(_luckyTicketIcon, payWithTicket);
  SetText(_replayPriceText, std::to_string(offer.ReplayEnergyPrice));
  BindCounters(payWithTicket);
}

void ContinueWindow::BindCounters(bool payWithTicket) {
  SetText(_energyCounterText, Format("{0}/{1}", _energy->Current(), _energy->Max()));
  SetShown(_currencyCounterCoinIcon, !payWithTicket);
  SetShown(_currencyCounterTicketIcon, payWithTicket);
  // Reads the balance of the currency that the price is in, so that the player compares like with
  // like.
  const int balance = _currency->Get(payWithTicket ? CurrencyType::LuckyTicket : CurrencyType::Coins);
  SetText(_currencyCounterText, std::to_string(balance));
}

void ContinueWindow::SendDecision(CustomEventType kind) {
  // Captures the bus and the kind but not `this`, so the callback does not depend on the window
  // that has just closed.
  CloseThen([&events = Events(), kind] { events.DispatchEvent(kind); });
}

}  // namespace hexfold::ui
