/*
 * Changes the state machine to `CoreState` on a click if the energy covers one round, and
 * otherwise plays a failure sound.
 */
#include "ui/hud/buttons/play_core_mechanic.hpp"

namespace hexfold::ui {

void PlayCoreMechanic::Construct(IStateMachine& stateMachine, const meta::EnergyCostConfig& energyCostConfig,
                                 meta::IEnergyService* energyService, meta::IAudioService* audioService) {
  BaseButton::Construct(audioService);
  _stateMachine = &stateMachine;
  _energyCostConfig = &energyCostConfig;
  _energyService = energyService;
  // With the prefix "x" and a cost of 5 the label reads "x5".
  if (_enterPrice) _enterPrice->SetText(Format("{0}{1}", _prefix, energyCostConfig.EnergyPerRound));
}

void PlayCoreMechanic::OnClick() {
  // Without an energy service the round may start freely.
  if (_energyService == nullptr || _energyService->HasEnough(_energyCostConfig->EnergyPerRound)) {
    _stateMachine->ChangeState<CoreState>().Forget();
  } else {
    PlaySound(meta::GameAudioEvent::ExtraSlotPurchaseFailed);
  }
}

}  // namespace hexfold::ui
