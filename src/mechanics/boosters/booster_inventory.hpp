#pragma once

#include <memory>
#include <vector>

#include "engine/content/asset.hpp"
#include "meta/economy/booster_inventory.hpp"
#include "meta/economy/currency_service.hpp"

namespace hexfold::mechanics {

struct BoosterEntry {
  BoosterType Type = BoosterType::Undo;
  // Granted at the first start.
  int InitialCount = 0;
  // The price of the first, the second, ... purchase in one round. The last holds for every later one.
  std::vector<int> CoinCosts{50, 75, 100};

  HEXFOLD_FIELDS(BoosterEntry, Type, InitialCount, CoinCosts)
};

struct BoosterInventoryConfig : Asset {
  std::vector<BoosterEntry> Entries;

  HEXFOLD_FIELDS(BoosterInventoryConfig, Entries)
};

struct BoosterInventoryConfigSet : Asset {
  // The variant nearest to `ActiveVariant`; an empty one when there are none.
  const BoosterInventoryConfig& Active() const;

  std::vector<std::shared_ptr<const BoosterInventoryConfig>> Variants;
  int ActiveVariant = 0;

  HEXFOLD_FIELDS(BoosterInventoryConfigSet, Variants, ActiveVariant)
};

// Keeps the counts and the round's coin purchases in the save document. A kind is back at its first price when a round
// starts, and when the player is given one.
class BoosterInventory final : public meta::IBoosterInventory, public Object {
 public:
  BoosterInventory(SaveManager& save, meta::ICurrencyService& currency, const BoosterInventoryConfigSet& configs,
                   IEventManager& events);

  void Initialize() override;

  int GetCount(BoosterType type) const override;
  int GetCoinCost(BoosterType type) const override;

  void Add(BoosterType type, int amount) override;
  void Set(BoosterType type, int count) override;
  bool TrySpend(BoosterType type) override;

 private:
  void OnRoundStart();
  int GetPurchases(BoosterType type) const;

  SaveManager& _save;
  meta::ICurrencyService& _currency;
  const BoosterInventoryConfig& _config;
};

}  // namespace hexfold::mechanics
