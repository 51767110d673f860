#pragma once

#include <vector>

#include "engine/graphics/label.hpp"
#include "meta/economy/energy_service.hpp"

namespace hexfold::ui {

// The energy counter, with a countdown to the next unit while the pool is not full.
class EnergyView : public Component {
 public:
  void Construct(meta::IEnergyService& energyService);

 protected:
  void OnEnabled() override { RefreshAll(); }
  void OnUpdate() override;

 private:
  void RefreshAll();
  void RefreshTimer();

  Ref<Label> _label;
  Ref<Label> _timerText;
  std::vector<Ref<Node>> _timerContainer;

  meta::IEnergyService* _energyService = nullptr;
  float _timerAccumulator = 0;

  HEXFOLD_FIELDS(EnergyView, _label, _timerText, _timerContainer)
};

}  // namespace hexfold::ui
