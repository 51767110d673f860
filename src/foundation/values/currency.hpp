#pragma once

#include "engine/base/describe.hpp"

namespace hexfold::inline foundation {

// The numbers are part of the save's keys.
enum class CurrencyType { Coins, Energy, Score, LuckyTicket };
HEXFOLD_ENUM(CurrencyType, Coins, Energy, Score, LuckyTicket)

}  // namespace hexfold::inline foundation
