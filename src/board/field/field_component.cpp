/*
 * Builds the jobs that run the board and passes the round controller's calls on to them. The jobs
 * share one `BoardContext`, which refers to the component's own model, settle state and mechanics,
 * so a change made by one is seen by the others. `Construct` has to come before a reset, a level
 * or a spawn, since these use the jobs without a check. A new board is then made by clearing the
 * old one, building the tiles and spawning the first cells. Refills and merge checks run on as
 * tasks after the call has returned.
 */
#include "board/field/field_component.hpp"

#include "board/field/cell_remover.hpp"
#include "board/field/cell_spawner.hpp"
#include "board/field/gesture_turns.hpp"
#include "board/field/hint_queries.hpp"
#include "board/field/merge_resolver.hpp"
#include "board/field/move_handler.hpp"
#include "board/field/tile_grid.hpp"
#include "board/layers/blocker_layer.hpp"
#include "board/layers/booster_layer.hpp"
#include "board/layers/conveyor_layer.hpp"
#include "board/layers/gravity_layer.hpp"
#include "board/modifiers/multiplier_layer.hpp"
#include "board/modifiers/promoter_layer.hpp"
#include "board/modifiers/rank_upgrader_layer.hpp"
#include "board/modifiers/split_queue.hpp"
#include "board/modifiers/tile_modifiers.hpp"

namespace hexfold::board {

// Merges reach into the layers and the layers call back into the merge check, so some jobs are handed a later one.
// None uses another while it is being made.
struct FieldComponent::Jobs {
  // A layer that is not set falls back to the component's own node. The references are bound once,
  // here, so a layer assigned later would not reach the jobs.
  Jobs(FieldComponent& field, const IRoundController& controller, IEventManager& events, ICellFactory& factory,
       HexInputController2D& input, IHistory& history, IGoalProgressStore& goals, const GeneralConfig& config,
       const RoundLifetime& round)
      : Board{.Model = field._model,
              .Settle = field._settle,
              .Mechanics = field._mechanics,
              .Nodes = {.Root = field.GetNode(),
                        .Backings = field.OrSelf(field._backingLayer),
                        .Tiles = field.OrSelf(field._emptyTileLayer),
                        .Modifiers = field.OrSelf(field._multiplierLayer),
                        .Blockers = field.OrSelf(field._blockerLayer),
                        .Conveyors = field.OrSelf(field._conveyorLayer),
                        .Cells = field.TileLayer()},
              .Events = events,
              .Factory = factory,
              .Config = config},
        Grid(Board, field._layoutFitter),
        Modifiers(Board, Multipliers, Promoters, RankUpgraders),
        Multipliers(Board, Modifiers),
        Promoters(Board, Modifiers),
        RankUpgraders(Board, Modifiers, Promoters, Remover, Merges),
        Splits(Board, Modifiers, Promoters, Merges),
        Blockers(Board),
        Remover(Board, Modifiers, Multipliers),
        Merges(Board, Remover, Modifiers, Multipliers, Blockers, Splits),
        Spawner(Board, Modifiers, round),
        Moves(Board, input, history, goals, controller, Modifiers, Merges),
        Gestures(field._settle, input, round),
        Boosters(Board, goals, Modifiers, Blockers, Remover, Merges, Spawner, Moves,
                 field._removeRandomLowPriorityRank),
        Gravity(Board, Grid, Modifiers, Merges),
        Conveyors(Board, Modifiers, Merges),
        Hints(Board) {}

  // Members are made in this order, whatever the initializer list says, and destroyed in reverse.
  // The context comes first because the jobs keep references to it.
  BoardContext Board;
  TileGrid Grid;
  TileModifiers Modifiers;
  MultiplierLayer Multipliers;
  PromoterLayer Promoters;
  RankUpgraderLayer RankUpgraders;
  SplitQueue Splits;
  BlockerLayer Blockers;
  CellRemover Remover;
  MergeResolver Merges;
  CellSpawner Spawner;
  MoveHandler Moves;
  GestureTurns Gestures;
  BoosterLayer Boosters;
  GravityLayer Gravity;
  ConveyorLayer Conveyors;
  HintQueries Hints;
};

// Both are defined here because `Jobs` is complete only in this file, and the unique pointer needs
// the full type to delete it. `_jobs` is the last field and so is destroyed first, while the model
// and the settle state that the jobs refer to still exist.
FieldComponent::FieldComponent() = default;
FieldComponent::~FieldComponent() = default;

void FieldComponent::Construct(IRoundController& controller, IEventManager& events, ICellFactory& cellFactory,
                               HexInputController2D& input, IHistory& history, IGoalProgressStore& goals,
                               const GeneralConfig& config, RoundLifetime& round) {
  // Made before the component is registered, so that the controller never gets hold of a board
  // without jobs.
  _jobs = std::make_unique<Jobs>(*this, controller, events, cellFactory, input, history, goals, config, round);
  controller.RegisterComponent(*this, Type());
  // Cancels without renewing, unlike a reset, so that waits bound to the board's work end with the
  // round.
  round.Ended.Add(this, [this] { _jobs->Board.Work.Cancel(); });
}

void FieldComponent::OnDestroyed() {
  // The node may be destroyed without `Construct` having run.
  if (_jobs) _jobs->Board.Work.Cancel();
}

void FieldComponent::ResetComponent() {
  _jobs->Board.ClearPieces();
  // `ClearPieces` leaves this count alone. Left over, it would owe the new board refills for moves
  // made on the old one.
  _jobs->Board.SpawnsAfterGravity = 0;
  _jobs->Moves.ClearSelection();
  _jobs->Merges.Reset();
  _jobs->Multipliers.Reset();
  _jobs->Promoters.Reset();
  _jobs->Modifiers.Reset();
  if (_mechanics.ConveyorArrows) _mechanics.ConveyorArrows->ClearVisuals();

  // The views go first, while the map still leads to them; clearing it alone would leave them to
  // the sweep below.
  DestroyViews(_model.CellsEmpty);
  _model.CellsEmpty.Clear();
  // Also the views that were still on their way out, and whatever others have put among them.
  for (const Ref<Node>& layer : {_backingLayer, _emptyTileLayer, _blockerLayer, _tileLayer}) {
    // Goes by the fields and not by `OrSelf`: for a layer that is not set, that would give the
    // board's own node, and emptying it would destroy the other layers below it.
    if (layer) layer->DestroyChildren();
  }
}

void FieldComponent::SetLevel(const std::vector<OffsetCoord>& tiles) {
  _jobs->Grid.BuildField(tiles);
  // Follows the build, so that the tiles for sale are worked out for the new field.
  if (_mechanics.ExtraSlots) _mechanics.ExtraSlots->RefreshBuyableCells();
}

void FieldComponent::SetEmpty(const std::vector<OffsetCoord>& /*tiles*/) { Log::Info("SetEmpty"); }

void FieldComponent::Spawn(const std::vector<int>& numbers) { _jobs->Spawner.Spawn(numbers); }

void FieldComponent::SpawnNext(const std::vector<Ref<ICellEntity>>& cells, const std::function<void()>& callback) {
  // The task takes its list by value, so cutting and emptying it there leaves the caller's cells
  // as they were.
  _jobs->Spawner.SpawnSequenceAsync(cells, callback).Forget("[FieldComponent] SpawnSequenceAsync failed: {0}");
}

void FieldComponent::CheckNewborn() {
  // The tiles are handed over once. A second call before the next refill checks an empty list.
  _jobs->Merges.CheckNewbornAsync(_jobs->Spawner.TakeCellsForCheck())
      .Forget("[FieldComponent] CheckNewbornAsync failed: {0}");
}

const ICellEntity* FieldComponent::DrawnCellAt(OffsetCoord coord) const {
  // Null before `Construct` as well as when no cell is drawn there; the layer getters below have
  // no such check.
  return _jobs ? _jobs->Board.DrawnCellAt(coord) : nullptr;
}

IFieldMultiplierLayer& FieldComponent::Multipliers() const { return _jobs->Multipliers; }
IFieldPromoterLayer& FieldComponent::Promoters() const { return _jobs->Promoters; }
IFieldRankUpgraderLayer& FieldComponent::RankUpgraders() const { return _jobs->RankUpgraders; }
IFieldBlockerLayer& FieldComponent::Blockers() const { return _jobs->Blockers; }
IFieldBoosterLayer& FieldComponent::Boosters() const { return _jobs->Boosters; }
IFieldGravityLayer& FieldComponent::Gravity() const { return _jobs->Gravity; }
// The grid serves as this layer and as the extra slots, so both work on the same tiles.
IFieldArrowLayer& FieldComponent::Arrows() const { return _jobs->Grid; }
IFieldConveyorLayer& FieldComponent::Conveyors() const { return _jobs->Conveyors; }
IFieldExtraSlotLayer& FieldComponent::ExtraSlots() const { return _jobs->Grid; }
GestureTurns& FieldComponent::Gestures() const { return _jobs->Gestures; }
IHintBoard& FieldComponent::Hints() const { return _jobs->Hints; }

// The grid gives the centre in board units, and the node turns it into world space.
Vec2 FieldComponent::FieldCenterWorld() const { return GetNode().ToWorld(_jobs->Grid.Center()); }

}  // namespace hexfold::board
