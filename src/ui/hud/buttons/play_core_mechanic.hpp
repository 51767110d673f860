#pragma once

#include "engine/graphics/label.hpp"
#include "foundation/states/state_machine.hpp"
#include "meta/economy/energy_service.hpp"
#include "ui/hud/buttons/base_button.hpp"

namespace hexfold::ui {

// The Play button. It only checks the energy: the round pays when it starts.
class PlayCoreMechanic : public BaseButton {
 public:
  void Construct(IStateMachine& stateMachine, const meta::EnergyCostConfig& energyCostConfig,
                 meta::IEnergyService* energyService, meta::IAudioService* audioService);

 protected:
  void OnClick() override;

 private:
  Ref<Label> _enterPrice;
  std::string _prefix = "x";

  IStateMachine* _stateMachine = nullptr;
  const meta::EnergyCostConfig* _energyCostConfig = nullptr;
  meta::IEnergyService* _energyService = nullptr;

  HEXFOLD_FIELDS(PlayCoreMechanic, _enterPrice, _prefix)
};

}  // namespace hexfold::ui
