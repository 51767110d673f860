#include "meta/economy/energy_pool.hpp"

#include <algorithm>

#include "engine/base/math.hpp"

namespace hexfold::meta {
namespace {

// A timestamp comes from the save and may be anything; within these bounds no difference overflows.
std::int64_t Bounded(std::int64_t timestamp) {
  constexpr std::int64_t kBound = std::int64_t{1} << 60;
  return std::clamp(timestamp, -kBound, kBound);
}

}  // namespace

EnergyPool Regenerated(EnergyPool pool, const EnergyConfig& config, std::int64_t now) {
  if (pool.Count >= config.MaxEnergy || config.RegenIntervalSeconds <= 0) return pool;

  const std::int64_t since = Bounded(pool.Timestamp);
  // No wait is longer than a whole refill. A timestamp further ahead was counted from a clock that ran far ahead, and
  // would hold the pool back until that clock's time came round.
  const std::int64_t wholeRefill = std::int64_t{std::max(config.MaxEnergy, 0)} * config.RegenIntervalSeconds;
  if (since - now > wholeRefill) return {.Count = pool.Count, .Timestamp = now};

  const std::int64_t intervals = (now - since) / config.RegenIntervalSeconds;
  if (intervals <= 0) return pool;

  return {.Count = std::min(Saturate(pool.Count + intervals), config.MaxEnergy),
          .Timestamp = since + intervals * config.RegenIntervalSeconds};
}

int SecondsUntilNextRegen(EnergyPool pool, const EnergyConfig& config, std::int64_t now) {
  const int interval = config.RegenIntervalSeconds;
  if (pool.Count >= config.MaxEnergy || interval <= 0) return 0;
  return Saturate(interval - (now - Bounded(pool.Timestamp)) % interval);
}

int SecondsUntilAmount(EnergyPool pool, const EnergyConfig& config, std::int64_t now, int target) {
  if (pool.Count >= target) return 0;
  const int laterUnits = Saturate(std::int64_t{target} - pool.Count - 1);
  return SaturatingAdd(SecondsUntilNextRegen(pool, config, now),
                       SaturatingMultiply(std::max(config.RegenIntervalSeconds, 0), laterUnits));
}

}  // namespace hexfold::meta
