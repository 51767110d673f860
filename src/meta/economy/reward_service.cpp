/*
 * Passes a reward on to the service that holds its kind, and logs a warning for a kind the switch
 * does not list.
 */
#include "meta/economy/reward_service.hpp"

#include "engine/base/log.hpp"

namespace hexfold::meta {

void RewardService::Grant(const RewardEntry& reward) {
  switch (reward.Kind) {
    case RewardKind::Coins:
      // Currency changes are signed, so without this test a negative reward would take coins away.
      if (reward.Amount > 0) _currency.Add(CurrencyType::Coins, reward.Amount);
      return;
    case RewardKind::Energy:
      // Needs no test here, because EnergyService ignores amounts of 0 or less.
      _energy.Add(reward.Amount);
      return;
    case RewardKind::LuckyTicket:
      if (reward.Amount > 0) _currency.Add(CurrencyType::LuckyTicket, reward.Amount);
      return;
    case RewardKind::Booster:
      if (reward.Amount > 0) _boosters.Add(reward.Booster, reward.Amount);
      return;
    case RewardKind::RemoveAds:
      Log::Warning("[RewardService] RemoveAds reward granted but entitlement is not wired yet.");
      return;
  }
  Log::Warning("[RewardService] Unhandled RewardKind: {0}", reward.Kind);
}

}  // namespace hexfold::meta
