/*
 * Gathers upgrades into an open turn and folds it into the score on commit, with saturating
 * arithmetic so that large values stop at a limit instead of overflowing.
 */
#include "mechanics/score/score_tally.hpp"

#include "engine/base/math.hpp"

namespace hexfold::mechanics {

int ScoreTally::Add(const CellUpgradedEvent& upgrade) {
  if (!_turn) _turn = Turn{};
  int points = static_cast<int>(upgrade.NewType);
  if (_scope == MultiplierScopeMode::WholeChain) {
    // Whole-chain multipliers do not stack: 2 and 3 give a factor of 3, not 6.
    _turn->Factor = std::max(_turn->Factor, upgrade.Multiplier);
  } else {
    points = SaturatingMultiply(points, upgrade.Multiplier);
  }
  _turn->Points = SaturatingAdd(_turn->Points, points);
  _turn->HasCascade |= upgrade.IsChain;
  return points;
}

bool ScoreTally::Commit() {
  if (!_turn) return false;
  const int points = SaturatingMultiply(_turn->Points, _turn->HasCascade ? 2 : 1);
  // A turn of 24 points with a cascade and a factor of 3 adds 24 * 2 * 3 = 144.
  _score = SaturatingAdd(_score, SaturatingMultiply(points, _turn->Factor));
  _turn.reset();
  return true;
}

}  // namespace hexfold::mechanics
