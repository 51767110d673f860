/*
 * Answers a lost round by showing the continue window, filled with the price, currency and attempt
 * that the continue service gives. `OnRoundLost` starts `OfferAsync`, which waits a frame before
 * it looks at the service. `_isWindowUp` covers the time from the start of the show until the
 * manager reports the window closed, so at most one offer is up.
 */
#include "ui/windows/outcome/continue_presenter.hpp"

#include "engine/base/scope_guard.hpp"
#include "engine/tasks/waits.hpp"
#include "ui/windows/outcome/continue_window.hpp"

namespace hexfold::ui {

ContinueWindowPresenter::ContinueWindowPresenter(IEventManager& events, meta::IWindowManager& windows,
                                                 const board::RoundLifetime& round,
                                                 const mechanics::IContinueService& continues,
                                                 const meta::EnergyCostConfig& costs)
    : RoundPresenter(events, windows, round), _continues(continues), _costs(costs) {
  events.AddEventListeners(CustomEventType::RoundLost, this, &ContinueWindowPresenter::OnRoundLost);
  windows.OnWindowClosed.Add(this, &ContinueWindowPresenter::OnWindowClosed);
}

void ContinueWindowPresenter::OnWindowClosed(const std::string& key) {
  if (key == ToString(meta::WindowType::Continue)) _isWindowUp = false;
}

Task<> ContinueWindowPresenter::OfferAsync(RoundLossReason reason) {
  co_await CancelWith(_round.Token());
  co_await NextFrame();
  // A second cause of the same loss joins the offer that is on the screen.
  if (!_continues.IsOfferPending() || _isWindowUp) co_return;

  auto offer = std::make_shared<ContinueWindowData>();
  offer->Reason = reason;
  offer->Currency = _continues.NextPaymentCurrency();
  offer->Price = _continues.NextPrice();
  // Used attempts start the count, so with none used this is attempt 1.
  offer->Attempt = _continues.UsedAttempts() + 1;
  offer->CanAfford = _continues.CanAffordNext();
  offer->ReplayEnergyPrice = _costs.EnergyPerRound;
  // Set before the first wait of the show, so a second `OfferAsync` that resumes in the same frame
  // sees it and returns.
  _isWindowUp = true;
  // Lowers the flag if the show throws, as no close need follow then. After a successful show the
  // guard is dismissed and `OnWindowClosed` takes over.
  ScopeGuard notShown{[this] { _isWindowUp = false; }};
  co_await ShowForRoundAsync(meta::WindowType::Continue, offer, meta::WindowAnimationType::ScaleIn);
  notShown.Dismiss();
}

}  // namespace hexfold::ui
