/*
 * Generates cell numbers in one of three ways: evenly from a range, in turn from a fixed list, or
 * by weight. The configured type picks the draw method, and all three share a helper that calls a
 * draw function as often as asked. Only the fixed list keeps state between calls, the index of its
 * next item.
 */
#include "mechanics/queue/spawner_streak.hpp"

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/base/random.hpp"

namespace hexfold::mechanics {
namespace {

template <class Draw>
std::vector<int> DrawRepeatedly(int count, Draw draw) {
  // A negative count becomes an empty list; converted to a size, it would be huge.
  std::vector<int> numbers(std::max(count, 0));
  for (int& number : numbers) number = static_cast<int>(draw());
  return numbers;
}

bool HasNumber(CellType type) { return type >= CellType::T1 && type <= CellType::T8192; }

}  // namespace

// With weights 1, 2 and 1, a roll of 2.5 passes the first sum, 1, and stops at the second, 3, so
// it gives the second entry.
CellType PickByWeight(std::span<const CellWeight> weights, float roll) {
  float sum = 0;
  for (const auto& [type, weight] : weights) {
    sum += weight;
    if (sum >= roll) return type;
  }
  // Reached when the roll is above the sum of all weights.
  return weights.front().first;
}

std::vector<int> SpawnerStreak::GetItems(int count) {
  if (_type == SpawnerStreakType::Fixed) return DrawInTurn(count);
  return _type == SpawnerStreakType::FixedRandom ? DrawByWeight(count) : DrawFromRange(count);
}

void SpawnerStreak::Validate(const ContentValue& source) const {
  // An empty list passes here, so the draw methods test for that themselves.
  source.Require(std::ranges::all_of(_fixedItems, HasNumber), "fixedItems", "cell numbers");
  for (const auto& [type, weight] : _fixedRandomItems) {
    source.Require(HasNumber(type) && weight >= 0, "fixedRandomItems", "cell numbers with weights of 0 or more");
  }
}

std::vector<int> SpawnerStreak::DrawFromRange(int count) const {
  std::vector<CellType> candidates;
  for (const Enumerator& known : Enumerators(CellType{})) {
    const auto type = static_cast<CellType>(known.Value);
    // Both ends are included. A minimum above the maximum leaves no candidate.
    if (HasNumber(type) && type >= _minRandom && type <= _maxRandom) candidates.push_back(type);
  }
  if (candidates.empty()) {
    Log::Warning("[SpawnerStreak] No valid CellTypes between {0} and {1}.", _minRandom, _maxRandom);
    return {};
  }
  return DrawRepeatedly(count, [&] { return GameplayRandom().Pick(candidates); });
}

std::vector<int> SpawnerStreak::DrawInTurn(int count) {
  if (_fixedItems.empty()) {
    Log::Warning("SpawnerStreak: fixedItems is empty");
    return {};
  }
  // The exchange yields the old index and stores the next one. With 3 items and the index at 2,
  // four draws take items 2, 0, 1 and 2, and leave the index at 0.
  return DrawRepeatedly(
      count, [&] { return _fixedItems[std::exchange(_fixedIndex, (_fixedIndex + 1) % _fixedItems.size())]; });
}

std::vector<int> SpawnerStreak::DrawByWeight(int count) const {
  if (_fixedRandomItems.empty()) {
    Log::Warning("SpawnerStreak: fixedRandomItems is empty");
    return {};
  }
  float total = 0;
  for (const auto& [type, weight] : _fixedRandomItems) total += weight;
  return DrawRepeatedly(count, [&] { return PickByWeight(_fixedRandomItems, GameplayRandom().Range(0.0F, total)); });
}

}  // namespace hexfold::mechanics
