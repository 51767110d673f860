/*
 * Declares a presenter that runs a cancellable flow from LevelReady to the intro window. The loss
 * or completion of the level cancels that flow, wherever it is waiting.
 */
#pragma once

#include "board/config/general_config.hpp"
#include "board/field/settle_state.hpp"
#include "foundation/events/round_events.hpp"
#include "mechanics/levels/level_manager.hpp"
#include "ui/windows/core/round_presenter.hpp"

namespace hexfold::ui {

// Opens the level intro once a new round's board has settled.
class EnterLevelWindowPresenter : public RoundPresenter {
 public:
  EnterLevelWindowPresenter(IEventManager& events, meta::IWindowManager& windows, const board::RoundLifetime& round,
                            const mechanics::ILevelManager& levels, const board::SettleState& board,
                            const board::GeneralConfig& config);

 private:
  void OnLevelReady();
  void OnRoundLost(const RoundLostEvent& /*loss*/) { _flow.Cancel(); }
  void OnLevelComplete() { _flow.Cancel(); }

  Task<> IntroduceAsync();
  meta::WindowDataPtr DescribeLevel() const;

  const mechanics::ILevelManager& _levels;
  const board::SettleState& _board;
  const board::GeneralConfig& _config;
  // Kept so that the handlers above can cancel it. It begins as a completed task, so they have one
  // to call before the first LevelReady.
  Task<> _flow = CompletedTask();
};

}  // namespace hexfold::ui
