/*
 * Hands out rewards, one entry or a whole list, through an interface whose implementation works on
 * the currency, energy and booster services. It holds these by reference, so they must outlive it.
 */
#pragma once

#include <span>

#include "foundation/values/rewards.hpp"
#include "meta/economy/booster_inventory.hpp"
#include "meta/economy/currency_service.hpp"
#include "meta/economy/energy_service.hpp"

namespace hexfold::meta {

class IRewardService {
 public:
  virtual ~IRewardService() = default;

  // A reward only ever gives: an amount of 0 or less does nothing.
  virtual void Grant(const RewardEntry& reward) = 0;
  // Goes through the single-entry overload in list order, so an implementation overrides only that
  // one. An empty list does nothing.
  void Grant(std::span<const RewardEntry> rewards) {
    for (const RewardEntry& reward : rewards) Grant(reward);
  }
};

class RewardService final : public IRewardService {
 public:
  RewardService(ICurrencyService& currency, IEnergyService& energy, IBoosterInventory& boosters)
      : _currency(currency), _energy(energy), _boosters(boosters) {}

  using IRewardService::Grant;
  // Overriding this overload alone would hide the list overload from callers that hold a
  // `RewardService`; the using-declaration above keeps it visible.
  void Grant(const RewardEntry& reward) override;

 private:
  ICurrencyService& _currency;
  IEnergyService& _energy;
  IBoosterInventory& _boosters;
};

}  // namespace hexfold::meta
