#pragma once

// What the board tells the rest of the game. `DispatchEnabled` carries a `bool`.

#include <functional>

#include "engine/objects/ref.hpp"
#include "foundation/values/cell_entity.hpp"
#include "foundation/values/cell_types.hpp"
#include "foundation/values/coords.hpp"

namespace hexfold::inline foundation {

struct SpawnCellEvent {
  OffsetCoord Coord;
  Ref<ICellEntity> Cell;
  bool IsMergeResult = false;
};

// With `SpawnCellNext`: a queued cell drops onto the board.
struct SpawnCellLoopEvent {
  // To be called once the cell has landed; the board then goes on with its drop sequence.
  std::function<void()> Callback;
  OffsetCoord Coord;
  Ref<ICellEntity> Cell;
};

struct CellMergeFlightEvent {
  Ref<ICellEntity> Cell;
  OffsetCoord ToCoord;
};

struct CellUpgradedEvent {
  OffsetCoord Coord;
  CellType NewType{};
  int ScoreGained = 0;
  // Whether the upgrade belongs to a cascade.
  bool IsChain = false;
  // The product of the multiplier tiles under the merged chain.
  int Multiplier = 1;
  int ChainStep = 0;
};

struct CellMatchedEvent {
  OffsetCoord CenterCoord;
  CellType ResultType{};
  int ChainSize = 0;
  int Multiplier = 0;
  bool IsChain = false;
  int ChainStep = 0;
};

struct CellDestroyedEvent {
  OffsetCoord Coord;
  CellType Type{};
};

struct CellSpawnedEvent {
  OffsetCoord Coord;
  CellType Type{};
};

struct MovePerformedEvent {
  OffsetCoord From;
  OffsetCoord To;
};

struct CellPromotedEvent {
  OffsetCoord Coord;
  CellType OriginalUpgradeType{};
  CellType SplitType{};
  int SplitCount = 0;
};

struct PromoterActivatedEvent {
  OffsetCoord Coord;
  CellType UpgradedType{};
  int SplitCount = 0;
};

struct SplitStartedEvent {
  OffsetCoord OriginCoord;
  CellType SplitType{};
  int SplitCount = 0;
};

struct SplitLandedEvent {
  OffsetCoord Coord;
  CellType Type{};
};

struct RankUpgraderActivatedEvent {
  OffsetCoord UpgraderCoord;
  OffsetCoord TargetCoord;
  CellType OldType{};
  CellType NewType{};
};

struct RankUpgraderSpawnedEvent {
  OffsetCoord Coord;
};

struct BoosterCellsRemovedEvent {
  int Count = 0;
};

struct ExtraSlotPurchaseRequestEvent {
  OffsetCoord Coord;
};

struct ExtraSlotPurchasedEvent {
  OffsetCoord Coord;
  int Cost = 0;
};

struct ExtraSlotPurchaseFailedEvent {
  OffsetCoord Coord;
  int Cost = 0;
};

struct ExtraSlotCoinsDeliveredEvent {
  OffsetCoord Coord;
};

}  // namespace hexfold::inline foundation
