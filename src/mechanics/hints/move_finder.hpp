#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "board/contracts/hint_board.hpp"
#include "engine/base/random.hpp"
#include "foundation/values/goals.hpp"

namespace hexfold::mechanics {

struct HintMove {
  OffsetCoord From;
  OffsetCoord To;
  bool IsMerge = false;
  // What a merge makes; the cell's own number when the move prepares a merge; else `Simple`.
  CellType ResultType = CellType::Simple;
};

struct MoveFinder {
  // How much a merge is worth to the open goals. Making a goal's number beats everything, a number just below it beats
  // one just above, and a score goal likes high numbers and long chains.
  static std::int64_t ScoreMerge(std::span<const GoalProgress> goals, CellType resultType, int chainCount);

  // The best merge, the first of equals. Failing that, a random move next to a cell of the same number, or any move.
  static std::optional<HintMove> TryFind(const board::IHintBoard& board, std::span<const GoalProgress> goals,
                                         Random& random);
};

}  // namespace hexfold::mechanics
