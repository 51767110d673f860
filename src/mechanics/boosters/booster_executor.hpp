#pragma once

#include <optional>

#include "board/field/field_component.hpp"
#include "board/field/gesture_turns.hpp"
#include "engine/objects/signal.hpp"
#include "engine/tasks/task.hpp"
#include "mechanics/goals/goal_manager.hpp"
#include "mechanics/round/mechanic_controller.hpp"
#include "meta/economy/booster_inventory.hpp"
#include "meta/economy/currency_service.hpp"

namespace hexfold::mechanics {

// Why a tap on a booster did nothing: the board has no work for it, or the player cannot pay for it.
enum class BoosterRefusal { Unusable, Unaffordable };

// A booster is one of the player's actions. Each call here takes its turn among them as it is made, and acts as if it
// had been made when its turn comes: on the board that the actions before it have left, with the coins and the choice
// of that moment. A round decided by then drops it, unpaid.
class IBoosterExecutor {
 public:
  virtual ~IBoosterExecutor() = default;

  // Whether the board has work for the booster, and the player owns one or it has a price. Coins are not looked at.
  virtual bool CanUse(BoosterType type) const = 0;
  // The player's tap on the booster's button, not taken once a timed round's time is up. During a choice it ends the
  // choice of its own kind and does nothing else. Otherwise a booster that cannot be used or paid for is refused, with
  // `Refused`, and one that can is used.
  virtual Task<> TapAsync(BoosterType type) = 0;
  // The continue's bonus: judged as a tap is, but in silence, and during a choice it does nothing. Lets the player
  // pick a target if the kind needs one, pays, and acts.
  virtual Task<> UseBoosterAsync(BoosterType type) = 0;
  // Ends the choice of a target, of whatever kind, unpaid.
  virtual void Cancel() = 0;

  Signal<BoosterType, BoosterRefusal> Refused;
};

class BoosterExecutor final : public IBoosterExecutor, public Object {
 public:
  BoosterExecutor(meta::IBoosterInventory& inventory, meta::ICurrencyService& currency,
                  board::IFieldBoosterLayer& field, board::IHistory& history, const IGoalManager& goals,
                  board::HexInputController2D& input, IEventManager& events, const IMechanicController& controller,
                  board::FieldComponent& board, board::RoundLifetime& round);

  bool CanUse(BoosterType type) const override;
  Task<> TapAsync(BoosterType type) override;
  Task<> UseBoosterAsync(BoosterType type) override;
  void Cancel() override;

 private:
  using Target = std::optional<OffsetCoord>;
  // The player at a booster's button, or the continue handing out its bonus.
  enum class Caller { Player, Continue };

  // The one path of every call: it waits for its turn, and is judged then. None asks only to end the choice.
  Task<> InTurnAsync(std::optional<BoosterType> type, Caller caller);
  // Gives whether the booster's turn has come in a round that still takes actions.
  Task<bool> UntilTurnAsync();
  // Why the booster cannot be used now, if it cannot.
  std::optional<BoosterRefusal> Refusal(BoosterType type) const;
  Task<> UseInTurnAsync(BoosterType type);

  // These give whether the booster took effect.
  Task<bool> RunAsync(BoosterType type);
  bool Undo();
  bool RemoveFiveRandom();
  bool UseOn(OffsetCoord target, BoosterType type);
  bool PayAndRecord(BoosterType type);

  Task<Target> WaitForSelectionAsync(BoosterType type);
  void OnTargetChosen(OffsetCoord target);
  // Ends the choice of a target now, and announces that it came to nothing.
  void EndChoiceUnpaid();
  void EndSelection(Target target);
  void CancelOpenSelection();
  void OnRoundLost(const RoundLostEvent& /*loss*/) { CancelOpenSelection(); }

  meta::IBoosterInventory& _inventory;
  meta::ICurrencyService& _currency;
  board::IFieldBoosterLayer& _field;
  board::IHistory& _history;
  const IGoalManager& _goals;
  board::HexInputController2D& _input;
  IEventManager& _events;
  const IMechanicController& _controller;
  board::SettleState& _settle;
  board::GestureTurns& _gestures;
  const board::RoundLifetime& _round;
  // The choice of a target under way, and its kind.
  std::optional<CompletionSource<Target>> _selection;
  BoosterType _selectionType{};
};

}  // namespace hexfold::mechanics
