#pragma once

// The little that the board needs of the rules around it. The mechanics implement these.

#include <cstdint>
#include <vector>

#include "board/config/limit.hpp"
#include "board/contracts/round_component.hpp"
#include "engine/space/hex_collider.hpp"

namespace hexfold::board {

class IRoundController {
 public:
  virtual ~IRoundController() = default;

  virtual void RegisterComponent(IComponent& component, ComponentType type) = 0;
  // The id of the numbered cell drawn on the collider's tile, or 0. The collider's node carries an `ICellEntity`.
  virtual std::uint64_t GetIdByCollider(const HexCollider& collider) const = 0;
  // The one gate of the player's actions, asked in each one's turn: false once the round is won or lost, until the
  // player has chosen to continue. A move, a booster or a purchase acts only while it holds.
  virtual bool AcceptsActions() const = 0;
  // Whether the player may make a new action now: also false from the moment the clock runs out until a continue. What
  // was made before then still acts in its turn, under `AcceptsActions`.
  virtual bool AcceptsNewActions() const = 0;
  // The round's clock has run out. The round is decided once what was made before has played out.
  virtual void OnTimeUp() = 0;
};

// Goal progress as an undo sees it: one number for each goal, in goal order.
class IGoalProgressStore {
 public:
  virtual ~IGoalProgressStore() = default;

  virtual std::vector<int> SnapshotGoalProgresses() const = 0;
  virtual void RestoreProgresses(const std::vector<int>& values) = 0;
};

class ILimitSource {
 public:
  virtual ~ILimitSource() = default;

  // The current level's limit, if it has one.
  virtual const LimitBase* GetLimit() const = 0;
};

class IGravityRule {
 public:
  virtual ~IGravityRule() = default;

  // When true, the refill of a move waits for `IFieldGravityLayer::ResolveDeferredSpawn`.
  virtual bool HasGravity() const = 0;
};

class IMultiplierLifetimes {
 public:
  virtual ~IMultiplierLifetimes() = default;

  virtual void OnMultiplierRemovedFromField(OffsetCoord coord) = 0;
};

class IConveyorArrows {
 public:
  virtual ~IConveyorArrows() = default;

  // Called when the board is reset.
  virtual void ClearVisuals() = 0;
};

class IExtraSlotOffers {
 public:
  virtual ~IExtraSlotOffers() = default;

  // Called when the board has been built from a level's tiles.
  virtual void RefreshBuyableCells() = 0;
};

class IBuyableCells {
 public:
  virtual ~IBuyableCells() = default;

  // The tiles shown for sale. The board makes room for them on the screen, and gravity passes over them.
  virtual std::vector<OffsetCoord> Coords() const = 0;
};

// The optional mechanics. The round scope enters each one, an `Object`, after it has made it.
struct BoardMechanics {
  Ref<IGravityRule> Gravity;
  Ref<IMultiplierLifetimes> Multipliers;
  Ref<IConveyorArrows> ConveyorArrows;
  Ref<IExtraSlotOffers> ExtraSlots;
  Ref<IBuyableCells> BuyableCells;
};

}  // namespace hexfold::board
