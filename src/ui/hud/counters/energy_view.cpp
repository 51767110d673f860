/*
 * Redraws everything when the energy changes or the view is enabled; in between, `OnUpdate`
 * redraws only the countdown, about once a second.
 */
#include "ui/hud/counters/energy_view.hpp"

#include "engine/scene/node.hpp"
#include "engine/tasks/frame_clock.hpp"

namespace hexfold::ui {

void EnergyView::Construct(meta::IEnergyService& energyService) {
  _energyService = &energyService;
  energyService.OnEnergyChanged.Add(this, [this](int /*count*/) { RefreshAll(); });
  RefreshAll();
}

void EnergyView::OnUpdate() {
  if (_energyService == nullptr || _energyService->IsFull()) return;
  _timerAccumulator += UnscaledDeltaTime();
  if (_timerAccumulator < 1) return;
  // Keeps the remainder, so 1.02 leaves 0.02 and the ticks do not drift.
  _timerAccumulator -= 1;
  RefreshTimer();
}

void EnergyView::RefreshAll() {
  // `OnEnabled` can come before `Construct`.
  if (_energyService == nullptr) return;
  if (_label) _label->SetText(Format("{0}/{1}", _energyService->Current(), _energyService->Max()));
  const bool isRegenerating = !_energyService->IsFull();
  if (isRegenerating) RefreshTimer();
  for (const Ref<Node>& node : _timerContainer) {
    if (node) node->SetActive(isRegenerating);
  }
}

void EnergyView::RefreshTimer() {
  // The service is asked afresh each time, so the accumulator only paces the redraw. 125 seconds
  // read "02:05".
  const int seconds = _energyService->SecondsUntilNextRegen();
  if (_timerText) _timerText->SetText(Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60));
}

}  // namespace hexfold::ui
