#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/base/describe.hpp"
#include "engine/content/asset.hpp"
#include "engine/content/content_value.hpp"
#include "foundation/values/cell_types.hpp"

namespace hexfold::mechanics {

enum class SpawnerStreakType {
  Random,       // any number of a range, all equally likely
  Fixed,        // a list, over and over
  FixedRandom,  // by weight
};
HEXFOLD_ENUM(SpawnerStreakType, Random, Fixed, FixedRandom)

using CellWeight = std::pair<CellType, float>;

// The first entry at which the running sum of the weights reaches `roll`. There must be an entry.
CellType PickByWeight(std::span<const CellWeight> weights, float roll);

// A level's generator of cell numbers, for the cells a round starts with and for the queue.
class SpawnerStreak : public Asset {
 public:
  SpawnerStreakType Type() const { return _type; }
  // Warns and gives nothing when there is nothing to draw from.
  std::vector<int> GetItems(int count);

  void Validate(const ContentValue& source) const;

 private:
  std::vector<int> DrawFromRange(int count) const;
  std::vector<int> DrawInTurn(int count);
  std::vector<int> DrawByWeight(int count) const;

  SpawnerStreakType _type = SpawnerStreakType::Random;
  CellType _minRandom = CellType::Simple;
  CellType _maxRandom = CellType::Simple;
  std::vector<CellType> _fixedItems;
  // The weights need not sum to 1.
  std::vector<CellWeight> _fixedRandomItems;
  // Never reset: the next round, and every level that shares this asset, goes on where the last draw stopped.
  std::size_t _fixedIndex = 0;

  HEXFOLD_FIELDS(SpawnerStreak, _type, _minRandom, _maxRandom, _fixedItems, _fixedRandomItems)
};

}  // namespace hexfold::mechanics
