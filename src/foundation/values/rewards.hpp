/*
 * Describes a reward as a kind and an amount, with a booster type that matters for one kind. The
 * factories for the other kinds leave that type at its default.
 */
#pragma once

#include "foundation/values/boosters.hpp"

namespace hexfold::inline foundation {

enum class RewardKind { Coins, Energy, LuckyTicket, Booster, RemoveAds };
HEXFOLD_ENUM(RewardKind, Coins, Energy, LuckyTicket, Booster, RemoveAds)

struct RewardEntry {
  static RewardEntry Coins(int amount) { return {RewardKind::Coins, amount}; }
  static RewardEntry Energy(int amount) { return {RewardKind::Energy, amount}; }
  static RewardEntry LuckyTicket(int amount) { return {RewardKind::LuckyTicket, amount}; }
  static RewardEntry BoosterOf(BoosterType type, int amount) { return {RewardKind::Booster, amount, type}; }

  // Compares the booster type for every kind, so two equal amounts of coins differ if their unused
  // types do.
  bool operator==(const RewardEntry&) const = default;

  RewardKind Kind = RewardKind::Coins;
  int Amount = 0;
  // Read only when the kind is `Booster`.
  BoosterType Booster = BoosterType::Undo;

  HEXFOLD_FIELDS(RewardEntry, Kind, Amount, Booster)
};

}  // namespace hexfold::inline foundation
