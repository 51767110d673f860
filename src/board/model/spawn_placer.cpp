/*
 * Chooses landing tiles from the model's free ones, with randomness from the gameplay generator.
 */
#include "board/model/spawn_placer.hpp"

#include <algorithm>

#include "engine/base/random.hpp"

namespace hexfold::board {

std::optional<OffsetCoord> SpawnPlacer::PickMatchFree(const Predicate& wouldMatch) const {
  std::vector<OffsetCoord> free = _board.GetFreeCoords();
  GameplayRandom().Shuffle(free);
  // The first pass after a shuffle is a random choice among the passing tiles, and the predicate
  // runs no longer than needed.
  const auto tile = std::ranges::find_if_not(free, wouldMatch);
  return tile != free.end() ? std::optional(*tile) : std::nullopt;
}

std::optional<OffsetCoord> SpawnPlacer::PickPreferring(const Predicate& isPreferred) const {
  const std::vector<OffsetCoord> free = _board.GetFreeCoords();
  if (free.empty()) return std::nullopt;
  const auto preferred = std::ranges::find_if(free, isPreferred);
  // A preferred tile is taken in board order without a random draw.
  return preferred != free.end() ? *preferred : GameplayRandom().Pick(free);
}

}  // namespace hexfold::board
