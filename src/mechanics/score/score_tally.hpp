#pragma once

#include <optional>

#include "foundation/events/board_events.hpp"
#include "mechanics/multipliers/multiplier_config.hpp"

namespace hexfold::mechanics {

// The arithmetic of a round's score. Upgrades gather into a turn, and a turn with a cascade in it counts double.
class ScoreTally {
 public:
  explicit ScoreTally(MultiplierScopeMode scope = MultiplierScopeMode::SingleMerge) : _scope(scope) {}

  int Score() const { return _score; }
  // Gives the upgrade's own points, before anything that applies to the whole turn.
  int Add(const CellUpgradedEvent& upgrade);
  // Ends the turn. False when there was no upgrade in it.
  bool Commit();

 private:
  struct Turn {
    int Points = 0;
    int Factor = 1;
    bool HasCascade = false;
  };

  MultiplierScopeMode _scope;
  int _score = 0;
  std::optional<Turn> _turn;
};

}  // namespace hexfold::mechanics
