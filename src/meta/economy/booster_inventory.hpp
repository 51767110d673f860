#pragma once

#include "engine/objects/signal.hpp"
#include "foundation/values/boosters.hpp"

namespace hexfold::meta {

// The boosters that the player owns, and what one more costs in coins.
class IBoosterInventory {
 public:
  virtual ~IBoosterInventory() = default;

  // Grants the initial counts, once per save.
  virtual void Initialize() = 0;

  virtual int GetCount(BoosterType type) const = 0;
  // The price of the next purchase in this round; 0 when the kind cannot be bought.
  virtual int GetCoinCost(BoosterType type) const = 0;

  virtual void Add(BoosterType type, int amount) = 0;
  virtual void Set(BoosterType type, int count) = 0;
  // Pays for one use: with an owned booster if there is one, else with coins.
  virtual bool TrySpend(BoosterType type) = 0;

  // The kind and its new count.
  Signal<BoosterType, int> OnChanged;
};

}  // namespace hexfold::meta
