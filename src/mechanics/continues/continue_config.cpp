/*
 * Picks the coin price of a continue from a list, by a zero-based attempt.
 */
#include "mechanics/continues/continue_config.hpp"

#include "engine/base/log.hpp"

namespace hexfold::mechanics {

int ContinueConfig::GetCoinPrice(int attemptIndex) const {
  constexpr int kFallbackPrice = 50;
  if (_coinPrices.empty()) {
    Log::Warning("[ContinueConfig] Не заповнені ціни продовження — беру 50 монет.");
    return kFallbackPrice;
  }
  // With 50, 100, 150, attempt 1 costs 100, and attempt 2 or later 150.
  return _coinPrices[std::clamp(attemptIndex, 0, static_cast<int>(_coinPrices.size()) - 1)];
}

}  // namespace hexfold::mechanics
