#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "board/field/field_component.hpp"
#include "engine/tasks/task.hpp"
#include "mechanics/goals/goal_manager.hpp"
#include "mechanics/round/mechanic_controller.hpp"
#include "meta/economy/booster_inventory.hpp"

namespace hexfold::mechanics {

class IBoosterExecutor {
 public:
  virtual ~IBoosterExecutor() = default;

  // Whether the board has work for the booster, and the player owns one or it has a price. Coins are not looked at.
  virtual bool CanUse(BoosterType type) const = 0;
  // Lets the player pick a target if the kind needs one, pays, and acts. A booster is one of the player's actions: it
  // takes its turn as it is asked for, and acts as if it had been asked for when its turn comes. A round decided by
  // then drops it unpaid.
  virtual Task<> UseBoosterAsync(BoosterType type) = 0;
  // Ends the choice of a target, unpaid, once the answers to it made before have had their turns.
  virtual void Cancel() = 0;
  // Whether a booster asked for now would wait for its turn.
  virtual bool IsBoardBusy() const = 0;
};

class BoosterExecutor final : public IBoosterExecutor, public Object {
 public:
  BoosterExecutor(meta::IBoosterInventory& inventory, board::IFieldBoosterLayer& field, board::IHistory& history,
                  const IGoalManager& goals, board::HexInputController2D& input, IEventManager& events,
                  const IMechanicController& controller, board::SettleState& settle, board::RoundLifetime& round);

  bool CanUse(BoosterType type) const override;
  Task<> UseBoosterAsync(BoosterType type) override;
  void Cancel() override;
  bool IsBoardBusy() const override { return !_settle.IsTurnNow(board::SettleState::Action::Other); }

 private:
  using Target = std::optional<OffsetCoord>;

  // These give whether the booster took effect.
  Task<bool> RunAsync(BoosterType type);
  bool Undo();
  bool RemoveFiveRandom();
  bool UseOn(OffsetCoord target, BoosterType type);

  bool PayAndRecord(BoosterType type);

  void Withdraw();
  Task<> CancelInTurnAsync(BoosterType type);
  // Ends the choice of a target now, and announces that it came to nothing.
  void EndChoiceUnpaid();
  void OnHeldRelease(Ref<HexCollider> target);
  Task<> AnswerAsync(Ref<HexCollider> target);
  void HoldInput();

  // A booster, or an answer to its choice, that waits for its turn. The board's input is held meanwhile.
  class [[nodiscard]] WaitingAction {
   public:
    WaitingAction(BoosterExecutor& executor, bool takesReleases);
    WaitingAction(const WaitingAction&) = delete;
    WaitingAction& operator=(const WaitingAction&) = delete;
    ~WaitingAction();

   private:
    BoosterExecutor& _executor;
    bool _takesReleases = false;
  };

  Task<Target> WaitForSelectionAsync(BoosterType type);
  void OnTargetChosen(OffsetCoord target);
  void EndSelection(Target target);
  void CancelOpenSelection();
  void OnRoundLost(const RoundLostEvent& /*loss*/) { CancelOpenSelection(); }

  meta::IBoosterInventory& _inventory;
  board::IFieldBoosterLayer& _field;
  board::IHistory& _history;
  const IGoalManager& _goals;
  board::HexInputController2D& _input;
  IEventManager& _events;
  const IMechanicController& _controller;
  board::SettleState& _settle;
  const board::RoundLifetime& _round;
  std::optional<CompletionSource<Target>> _selection;
  BoosterType _selectionType{};
  // The boosters and answers that wait for their turns. Until then the board takes no move.
  int _waiting = 0;
  // Those of them after which a release on the board answers a choice.
  int _takingReleases = 0;
  int _answers = 0;
  // The booster that will ask for a target while its choice has had no answer: as during its choice, no other is taken
  // meanwhile.
  struct WaitingChoice {
    BoosterType Type;
    std::uint64_t Run;
  };
  std::optional<WaitingChoice> _waitingChoice;
  std::uint64_t _runs = 0;
  std::set<std::uint64_t> _withdrawn;
};

}  // namespace hexfold::mechanics
