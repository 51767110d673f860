#pragma once

#include <span>

#include "engine/base/describe.hpp"

// Every kind of event on the bus, numbered from 0. A kind that carries a record has it under its own name plus "Event"
// in one of the *_events.hpp headers, which also name the exceptions.
// clang-format off
#define HEXFOLD_EVENT_KINDS(X) \
  X(Undefined) \
  X(Start) \
  X(PrepareField) \
  X(Pause) \
  X(Resume) \
  X(Stop) \
  X(ChangeCurrency) \
  X(ChangeEnergy) \
  X(Vibrate) \
  X(ShowHUD) \
  X(HideHUD) \
  X(SpawnCell) \
  X(SpawnCellNext) \
  X(SelectCell) \
  X(DeselectAll) \
  X(PairCells) \
  X(DragCells) \
  X(DropCells) \
  X(SpawnNextCells) \
  X(SetNextQuery) \
  X(DispatchEnabled) \
  X(GameOver) \
  X(CellUpgraded) \
  X(ChainComplete) \
  X(ScoreUpdated) \
  X(GoalUpdated) \
  X(LevelComplete) \
  X(CellPromoted) \
  X(CellMatched) \
  X(CellMergeFlight) \
  X(CellDestroyed) \
  X(CellSpawned) \
  X(PromoterActivated) \
  X(SplitStarted) \
  X(SplitLanded) \
  X(MovePerformed) \
  X(RankUpgraderActivated) \
  X(RankUpgraderSpawned) \
  X(ScorePop) \
  X(ExtraSlotPurchaseRequest) \
  X(ExtraSlotPurchased) \
  X(ExtraSlotPurchaseFailed) \
  X(ExtraSlotCoinsDelivered) \
  X(LockInput) \
  X(UnlockInput) \
  X(BoosterSelectionStarted) \
  X(BoosterSelectionCancelled) \
  X(BoosterUsed) \
  X(SetStateMenuMain) \
  X(MoveBlocked) \
  X(BoosterCellsRemoved) \
  X(BlockerDestroyed) \
  X(LevelReady) \
  X(ShowInCorePopup) \
  X(CloseInCorePopup) \
  X(SwapInCorePopupBlock) \
  X(EnterLevelWindowClosed) \
  X(ShowGravityWarning) \
  X(GravityWarningClosed) \
  X(InCorePopupTapped) \
  X(RoundRewardGranted) \
  X(WinWindowClosed) \
  X(WinNextLevelRequested) \
  X(WinNextLevelByAdRequested) \
  X(RoundLost) \
  X(ContinueRequested) \
  X(ContinueDeclined) \
  X(RoundContinued) \
  X(HintBoosterHand) \
  X(HintBoosterTooltip) \
  X(PlayerInteracted) \
  X(MergeBatchComplete) \
  X(GoalCompleted) \
  X(ContinueReplayRequested)
// clang-format on

namespace hexfold::inline foundation {

enum class CustomEventType {
#define HEXFOLD_EVENT_KIND(name) name,
  HEXFOLD_EVENT_KINDS(HEXFOLD_EVENT_KIND)
#undef HEXFOLD_EVENT_KIND
};

std::span<const Enumerator> Enumerators(CustomEventType any);

}  // namespace hexfold::inline foundation
