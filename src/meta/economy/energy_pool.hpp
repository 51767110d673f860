#pragma once

// The arithmetic of energy, free of clocks and saves. Times are Unix seconds.

#include <cstdint>

#include "meta/economy/energy_config.hpp"

namespace hexfold::meta {

struct EnergyPool {
  int Count = 0;
  // The moment from which the next interval is counted.
  std::int64_t Timestamp = 0;

  bool operator==(const EnergyPool&) const = default;
};

// The pool after every whole interval that has passed. The part of an interval already begun carries over. A timestamp
// that lies further ahead than a whole refill takes is taken back to now.
EnergyPool Regenerated(EnergyPool pool, const EnergyConfig& config, std::int64_t now);

int SecondsUntilNextRegen(EnergyPool pool, const EnergyConfig& config, std::int64_t now);
// The target is not held to the maximum.
int SecondsUntilAmount(EnergyPool pool, const EnergyConfig& config, std::int64_t now, int target);

}  // namespace hexfold::meta
