/*
 * Declares the presenter that leads from a won level to the next state. Its handlers for `Start`
 * and the reward event only maintain `_granted`, and the one for `LevelComplete` starts the whole
 * flow without waiting for it. The services and configs are held by reference and must outlive it.
 */
#pragma once

#include "board/config/general_config.hpp"
#include "foundation/events/round_events.hpp"
#include "foundation/states/state_machine.hpp"
#include "mechanics/score/score_service.hpp"
#include "meta/economy/energy_config.hpp"
#include "meta/economy/energy_service.hpp"
#include "meta/economy/reward_service.hpp"
#include "ui/windows/core/round_presenter.hpp"

namespace hexfold::ui {

// After a win and its celebration: shows the win window, waits for its decision, closes it and acts.
class WinWindowPresenter : public RoundPresenter {
 public:
  WinWindowPresenter(IEventManager& events, meta::IWindowManager& windows, const board::RoundLifetime& round,
                     IStateMachine& states, const board::GeneralConfig& config, const mechanics::IScoreService& score,
                     const meta::IEnergyService& energy, const meta::EnergyCostConfig& costs,
                     meta::IRewardService& rewards);

 private:
  // Clears the last round's rewards, so a win without a reward event shows none instead of old
  // ones.
  void OnStart() { _granted = {}; }
  void OnRoundRewardGranted(const RoundRewardGrantedEvent& granted) { _granted = granted; }
  void OnLevelComplete() { RunWinFlowAsync().Forget(); }

  Task<> RunWinFlowAsync();
  Task<> CelebrateAsync();
  Task<CustomEventType> WaitForDecisionAsync();
  meta::WindowDataPtr DescribeWin() const;

  IStateMachine& _states;
  const board::GeneralConfig& _config;
  const mechanics::IScoreService& _score;
  const meta::IEnergyService& _energy;
  const meta::EnergyCostConfig& _costs;
  meta::IRewardService& _rewards;
  // Copied from the event, since the window is described later than the event is sent.
  RoundRewardGrantedEvent _granted;
};

}  // namespace hexfold::ui
