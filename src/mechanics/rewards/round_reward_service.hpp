#pragma once

#include <optional>
#include <span>
#include <vector>

#include "foundation/values/rewards.hpp"
#include "mechanics/levels/level_manager.hpp"
#include "meta/economy/reward_service.hpp"

namespace hexfold::mechanics {

struct SegmentReward {
  SegmentDifficult Segment = SegmentDifficult::Ease;
  std::vector<RewardEntry> Rewards;

  HEXFOLD_FIELDS(SegmentReward, Segment, Rewards)
};

class RoundRewardConfig : public Asset {
 public:
  // Warns when the table has rows, but none for the segment.
  std::span<const RewardEntry> GetRewards(SegmentDifficult segment) const;

 private:
  std::vector<SegmentReward> _rewards;

  HEXFOLD_FIELDS(RoundRewardConfig, _rewards)
};

// Pays for a won level by the segment that the level belongs to, whatever the player's own segment is by then.
class RoundRewardService : public Object {
 public:
  RoundRewardService(IEventManager& events, const RoundRewardConfig& config, const ILevelManager& levels,
                     const ISkillService& skill, meta::IRewardService& rewards)
      : _events(events), _config(config), _levels(levels), _skill(skill), _rewards(rewards) {}

  void Start();

 private:
  void OnLevelReady() { _roundSegment = ResolveSegment(); }
  void OnLevelComplete();
  SegmentDifficult ResolveSegment() const;

  IEventManager& _events;
  const RoundRewardConfig& _config;
  const ILevelManager& _levels;
  const ISkillService& _skill;
  meta::IRewardService& _rewards;
  std::optional<SegmentDifficult> _roundSegment;
};

}  // namespace hexfold::mechanics
