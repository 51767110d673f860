/*
 * Fixes the segment when a level becomes ready and uses it up when the level is completed. The
 * config then looks up the reward list, the reward service grants it, and an event announces it.
 * `Start` has to run first, because it makes both subscriptions.
 */
#include "mechanics/rewards/round_reward_service.hpp"

#include <algorithm>

#include "engine/base/log.hpp"
#include "foundation/events/round_events.hpp"

namespace hexfold::mechanics {

std::span<const RewardEntry> RoundRewardConfig::GetRewards(SegmentDifficult segment) const {
  // The first matching row wins if a segment is listed twice. The returned span views the config's
  // own storage, so it must not outlive the row.
  const auto row = std::ranges::find(_rewards, segment, &SegmentReward::Segment);
  if (row != _rewards.end()) return row->Rewards;
  if (!_rewards.empty()) Log::Warning("[RoundRewardConfig] No reward configured for segment {0}.", segment);
  return {};
}

void RoundRewardService::Start() {
  _events.AddEventListeners(CustomEventType::LevelReady, this, &RoundRewardService::OnLevelReady);
  _events.AddEventListeners(CustomEventType::LevelComplete, this, &RoundRewardService::OnLevelComplete);
}

void RoundRewardService::OnLevelComplete() {
  const SegmentDifficult segment = _roundSegment ? *_roundSegment : ResolveSegment();
  // Cleared so that a completion with no new `LevelReady` before it resolves the segment afresh
  // instead of paying by an old one.
  _roundSegment.reset();
  const std::span<const RewardEntry> rewards = _config.GetRewards(segment);
  if (rewards.empty()) return;
  _rewards.Grant(rewards);
  // The event carries its own copy of the rewards and does not depend on the config's storage.
  _events.DispatchEvent(CustomEventType::RoundRewardGranted,
                        RoundRewardGrantedEvent{.Segment = segment,
                                                .Rewards = {rewards.begin(), rewards.end()},
                                                .IsSuperPrize = segment == SegmentDifficult::SuperHard});
}

SegmentDifficult RoundRewardService::ResolveSegment() const {
  if (const auto segment = _levels.TryGetCurrentLevelSegment()) return *segment;
  const SegmentDifficult playerSegment = _skill.CurrentSegment();
  Log::Warning("[RoundRewardService] Не вдалося визначити сегмент поточного рівня — беру сегмент гравця ({0}).",
               playerSegment);
  return playerSegment;
}

}  // namespace hexfold::mechanics
