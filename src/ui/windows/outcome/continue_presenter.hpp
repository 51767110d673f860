/*
 * Declares the presenter that turns a lost round into an offer to continue. It keeps references to
 * the service and the costs, so both must outlive it.
 */
#pragma once

#include "foundation/events/round_events.hpp"
#include "mechanics/continues/continue_service.hpp"
#include "meta/economy/energy_config.hpp"
#include "ui/windows/core/round_presenter.hpp"

namespace hexfold::ui {

// Shows the continue service's offer. The window's decision goes straight to that service.
class ContinueWindowPresenter : public RoundPresenter {
 public:
  ContinueWindowPresenter(IEventManager& events, meta::IWindowManager& windows, const board::RoundLifetime& round,
                          const mechanics::IContinueService& continues, const meta::EnergyCostConfig& costs);
  // A destructor's body runs before the members are destroyed, so the lifetime ends while
  // `_isWindowUp` still exists.
  ~ContinueWindowPresenter() override { EndLifetime(); }

 private:
  void OnRoundLost(const RoundLostEvent& loss) { OfferAsync(loss.Reason).Forget(); }
  void OnWindowClosed(const std::string& key);
  Task<> OfferAsync(RoundLossReason reason);

  const mechanics::IContinueService& _continues;
  const meta::EnergyCostConfig& _costs;
  // Raised by `OfferAsync`, lowered when the window closes or its show fails.
  bool _isWindowUp = false;
};

}  // namespace hexfold::ui
