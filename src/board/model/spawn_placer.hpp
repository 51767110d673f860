#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "board/model/board_model.hpp"

namespace hexfold::board {

// Picks the free tile on which a new cell lands.
class SpawnPlacer {
 public:
  using Predicate = std::function<bool(OffsetCoord)>;

  explicit SpawnPlacer(const BoardModel& board) : _board(board) {}

  // A random one among those that would not complete a merge.
  std::optional<OffsetCoord> PickMatchFree(const Predicate& wouldMatch) const;
  // The first preferred one, else a random one.
  std::optional<OffsetCoord> PickPreferring(const Predicate& isPreferred) const;

 private:
  const BoardModel& _board;
};

}  // namespace hexfold::board
