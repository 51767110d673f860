#pragma once

#include "board/contracts/hint_board.hpp"
#include "board/input/hex_input_controller.hpp"
#include "engine/scene/template.hpp"
#include "foundation/events/round_events.hpp"
#include "mechanics/goals/goal_manager.hpp"
#include "mechanics/hints/hint_hand.hpp"
#include "mechanics/hints/move_finder.hpp"
#include "meta/economy/booster_inventory.hpp"

namespace hexfold::mechanics {

struct HintConfig : Asset {
  float IdleSeconds = 5;
  // On a board fuller than this, a booster is suggested in place of a move that merges nothing.
  float FillThreshold = 0.5F;
  // On a board fuller than this, a booster's tooltip comes up every `BoosterTooltipInterval` seconds.
  float TooltipFillThreshold = 0.7F;
  float BoosterTooltipInterval = 20;

  HEXFOLD_FIELDS(HintConfig, IdleSeconds, FillThreshold, TooltipFillThreshold, BoosterTooltipInterval)
};

// Suggests a move or a booster to a player who has not touched the screen for a while. The hint stays until the next
// press. Its choices draw cosmetic random numbers, so that waiting never changes which cells come next. While a
// booster asks for a cell, nothing is suggested: the player is to pick a target, not to make a move.
class HintService : public Object {
 public:
  HintService(const board::IHintBoard& board, const IGoalManager& goals, IEventManager& events,
              const HintConfig& config, board::HexInputController2D& input, const meta::IBoosterInventory& inventory,
              board::RoundLifetime& round, TemplatePtr handTemplate);

  void Start();
  // Once a frame.
  void Tick();

 private:
  void TickTooltip();
  void ShowHint();
  void ShowHand(const HintMove& move);
  BoosterType PickBoosterForHint() const;
  void Hide();

  void OnLevelStart();
  void OnLevelEnd();
  void OnPlayerInput();
  void ResetIdle();
  void Suppress();
  void Unsuppress();
  void OnChoiceStarted(const BoosterSelectionStartedEvent& /*choice*/);
  void OnBoosterUsed(const BoosterUsedEvent& /*use*/) { EndChoice(); }
  void EndChoice();

  const board::IHintBoard& _board;
  const IGoalManager& _goals;
  IEventManager& _events;
  const HintConfig& _config;
  board::HexInputController2D& _input;
  const meta::IBoosterInventory& _inventory;
  board::RoundLifetime& _round;
  TemplatePtr _handTemplate;

  // Goes with the board's reset.
  Ref<HintHandView> _hand;
  float _idle = 0;
  float _tooltipTimer = 0;
  bool _active = false;
  bool _suppressed = false;
  // A booster's choice is open.
  bool _choosing = false;
  bool _shown = false;
  bool _boosterHandActive = false;
};

}  // namespace hexfold::mechanics
