#pragma once

#include <algorithm>
#include <vector>

#include "engine/content/asset.hpp"
#include "foundation/values/rewards.hpp"

namespace hexfold::mechanics {

// What it costs to play on after a loss, and what the player gets for it.
class ContinueConfig : public Asset {
 public:
  // The last price holds for every later continue.
  int GetCoinPrice(int attemptIndex) const;
  bool IsAttemptAllowed(int attemptIndex) const { return _maxAttempts <= 0 || attemptIndex < _maxAttempts; }

  int LuckyTicketPrice() const { return std::max(1, _luckyTicketPrice); }
  bool AllowLuckyTicket() const { return _allowLuckyTicket; }
  const std::vector<RewardEntry>& ContinueBonus() const { return _continueBonus; }
  bool AutoUseBonusBooster() const { return _autoUseBonusBooster; }
  int MinFreeCellsAfterContinue() const { return std::max(0, _minFreeCellsAfterContinue); }
  float TimeBonusSeconds() const { return std::max(0.0F, _timeBonusSeconds); }

 private:
  std::vector<int> _coinPrices{50, 100, 150};
  int _luckyTicketPrice = 1;
  bool _allowLuckyTicket = true;
  std::vector<RewardEntry> _continueBonus{RewardEntry::BoosterOf(BoosterType::RemoveAllOfType, 1)};
  bool _autoUseBonusBooster = true;
  int _minFreeCellsAfterContinue = 5;
  float _timeBonusSeconds = 30;
  // 0 means no limit.
  int _maxAttempts = 0;

  HEXFOLD_FIELDS(ContinueConfig, _coinPrices, _luckyTicketPrice, _allowLuckyTicket, _continueBonus,
                 _autoUseBonusBooster, _minFreeCellsAfterContinue, _timeBonusSeconds, _maxAttempts)
};

}  // namespace hexfold::mechanics
