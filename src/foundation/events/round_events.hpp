#pragma once

// The course of a round. `SetNextQuery` carries a `std::vector<int>`, the numbers of the queued cells.

#include <span>
#include <vector>

#include "foundation/values/boosters.hpp"
#include "foundation/values/coords.hpp"
#include "foundation/values/currency.hpp"
#include "foundation/values/goals.hpp"
#include "foundation/values/rewards.hpp"
#include "foundation/values/round.hpp"

namespace hexfold::inline foundation {

struct ScoreUpdatedEvent {
  int Score = 0;
};

struct ScorePopEvent {
  OffsetCoord Coord;
  int Amount = 0;
};

struct GoalUpdatedEvent {
  // The goal manager's own list, good until the next round starts.
  std::span<const GoalProgress> Progresses;
};

struct GoalCompletedEvent {
  GoalProgress Progress;
};

struct RoundLostEvent {
  RoundLossReason Reason{};
};

struct RoundContinuedEvent {
  // The continues bought in this round, this one included.
  int Attempt = 0;
  CurrencyType Currency{};
  int Price = 0;
  RoundLossReason Reason{};
  float AddedSeconds = 0;
};

struct RoundRewardGrantedEvent {
  SegmentDifficult Segment{};
  std::vector<RewardEntry> Rewards;
  bool IsSuperPrize = false;
};

struct BoosterSelectionStartedEvent {
  BoosterType Type{};
};

struct BoosterUsedEvent {
  BoosterType Type{};
};

struct HintBoosterHandEvent {
  BoosterType Type{};
};

struct HintBoosterTooltipEvent {
  BoosterType Type{};
};

}  // namespace hexfold::inline foundation
