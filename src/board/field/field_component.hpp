#pragma once

// The board of a round.
//
// It owns the model, the settle state, and one object for each job: moves, merges, spawning, and a layer for each
// mechanic. It listens to no bus event. The round controller drives it as an `IComponent`, the player through the input
// controller, and each mechanic through its layer; what happens is reported on the bus.
//
// Every operation changes the model first and animates afterwards. Input stays open meanwhile, so a step that has
// waited looks at the model again before it acts.

#include <memory>
#include <vector>

#include "board/cells/cell_factory.hpp"
#include "board/config/general_config.hpp"
#include "board/contracts/hint_board.hpp"
#include "board/contracts/modifier_layers.hpp"
#include "board/contracts/removal_layers.hpp"
#include "board/contracts/round_rules.hpp"
#include "board/contracts/tile_layers.hpp"
#include "board/field/settle_state.hpp"
#include "board/input/hex_input_controller.hpp"
#include "board/round/round_lifetime.hpp"

namespace hexfold::board {

class FieldSafeZoneFitter;
class GestureTurns;

class FieldComponent final : public Component, public IComponent {
 public:
  FieldComponent();
  ~FieldComponent() override;

  void Construct(IRoundController& controller, IEventManager& events, ICellFactory& cellFactory,
                 HexInputController2D& input, IHistory& history, IGoalProgressStore& goals, const GeneralConfig& config,
                 RoundLifetime& round);

  ComponentType Type() const override { return ComponentType::Field; }
  void ResetComponent() override;
  void SetLevel(const std::vector<OffsetCoord>& tiles) override;
  void SetEmpty(const std::vector<OffsetCoord>& tiles) override;
  void Spawn(const std::vector<int>& numbers) override;
  void SpawnNext(const std::vector<Ref<ICellEntity>>& cells, const std::function<void()>& callback) override;
  void CheckNewborn() override;

  const BoardModel& Model() const { return _model; }
  // The numbered cell that the screen shows on a tile, which the model may not hold there yet or any more.
  const ICellEntity* DrawnCellAt(OffsetCoord coord) const;
  SettleState& Settle() { return _settle; }
  const SettleState& Settle() const { return _settle; }
  BoardMechanics& Mechanics() { return _mechanics; }

  // The layers exist once the board has been injected.
  IFieldMultiplierLayer& Multipliers() const;
  IFieldPromoterLayer& Promoters() const;
  IFieldRankUpgraderLayer& RankUpgraders() const;
  IFieldBlockerLayer& Blockers() const;
  IFieldBoosterLayer& Boosters() const;
  IFieldGravityLayer& Gravity() const;
  IFieldArrowLayer& Arrows() const;
  IFieldConveyorLayer& Conveyors() const;
  IFieldExtraSlotLayer& ExtraSlots() const;
  IHintBoard& Hints() const;
  GestureTurns& Gestures() const;

  // The parents of the numbered cells and of the effects, both in board units.
  Node& TileLayer() const { return OrSelf(_tileLayer); }
  Node& EffectLayer() const { return OrSelf(_effectLayer); }

  // In the camera's world space.
  Vec2 CoordToWorldPosition(OffsetCoord coord) const { return GetNode().ToWorld(BoardModel::OffsetToWorld(coord)); }
  Vec2 FieldCenterWorld() const;

 protected:
  void OnDestroyed() override;

 private:
  struct Jobs;

  Node& OrSelf(const Ref<Node>& layer) const { return layer ? *layer : GetNode(); }

  Ref<Node> _backingLayer;
  Ref<Node> _emptyTileLayer;
  Ref<Node> _tileLayer;
  Ref<Node> _multiplierLayer;
  Ref<Node> _blockerLayer;
  Ref<Node> _conveyorLayer;
  Ref<Node> _effectLayer;
  Ref<FieldSafeZoneFitter> _layoutFitter;
  // The random removal takes cells below this number first.
  CellType _removeRandomLowPriorityRank = CellType::T64;

  BoardModel _model;
  SettleState _settle;
  BoardMechanics _mechanics;
  std::unique_ptr<Jobs> _jobs;

  HEXFOLD_FIELDS(FieldComponent, _backingLayer, _emptyTileLayer, _tileLayer, _multiplierLayer, _blockerLayer,
                 _conveyorLayer, _effectLayer, _layoutFitter, _removeRandomLowPriorityRank)
};

}  // namespace hexfold::board
