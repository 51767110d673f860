/*
 * Searches the pairs of a numbered cell and a free tile for a move worth hinting. Merges are
 * simulated and scored against the open goals, and the best reachable one wins. Only when there is
 * none are the lists shuffled, and the first reachable move is taken, preferably one that ends
 * beside an equal cell.
 */
#include "mechanics/hints/move_finder.hpp"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <vector>

namespace hexfold::mechanics {
namespace {

using Coords = std::vector<OffsetCoord>;

// Blockers count as 0, which keeps them out of the cells that `TryFind` moves.
int ValueOf(CellType type) { return type == CellType::Blocker ? 0 : static_cast<int>(type); }

// Counts the trailing zero bits, so a value of 8 has rank 3. Zero is handled apart, as its count
// would be the full width of the type.
int RankOf(CellType type) { return ValueOf(type) > 0 ? std::countr_zero(static_cast<unsigned>(type)) : 0; }

// For a target of rank 5, a result of rank 4 scores 10'050 - 100 = 9'950 and one of rank 6 scores
// 9'900. The bonus of 50 is less than one rank's step, so rank 3, with 9'850, loses to both.
int ScoreTowards(CellType target, CellType result) {
  if (result == target) return 1'000'000;
  const int ranksBelow = RankOf(target) - RankOf(result);
  return std::max(0, (ranksBelow < 0 ? 10'000 : 10'050) - 100 * std::abs(ranksBelow));
}

// There must be a cell at `from`, as it is read unchecked. It is left out of the neighbours
// because it will have moved away, and would otherwise match itself.
bool HasSameTypeNeighbour(const board::ViewMap& cells, OffsetCoord from, OffsetCoord dest) {
  const CellType type = cells.GetOr(from)->Type();
  return std::ranges::any_of(board::NeighboursOf(dest), [&](OffsetCoord neighbour) {
    const Ref<ICellEntity>* cell = cells.Find(neighbour);
    return neighbour != from && cell != nullptr && *cell && (*cell)->Type() == type;
  });
}

std::optional<HintMove> FindBestMerge(const board::IHintBoard& board, std::span<const GoalProgress> goals,
                                      const Coords& cells, const Coords& free) {
  std::optional<HintMove> best;
  std::int64_t bestScore = 0;
  for (const OffsetCoord from : cells) {
    for (const OffsetCoord dest : free) {
      if (!HasSameTypeNeighbour(board.HintTiles(), from, dest)) continue;
      const std::optional<board::SimulatedMerge> merge = board.SimulateMergeAt(from, dest);
      if (!merge) continue;
      const std::int64_t score = MoveFinder::ScoreMerge(goals, merge->ResultType, merge->ChainCount);
      // The path is looked for last, and only for a merge that would take the lead. An equal score
      // does not replace the best, so the first of equals stays; the first reachable merge is
      // taken whatever its score.
      if ((best && score <= bestScore) || !board.HasPath(from, dest)) continue;
      best = HintMove{from, dest, true, merge->ResultType};
      bestScore = score;
    }
  }
  return best;
}

template <class Test>
std::optional<HintMove> FindFirstMove(const board::IHintBoard& board, const Coords& cells, const Coords& free,
                                      Test suits) {
  for (const OffsetCoord from : cells) {
    for (const OffsetCoord dest : free) {
      if (suits(from, dest) && board.HasPath(from, dest)) return HintMove{from, dest};
    }
  }
  return std::nullopt;
}

}  // namespace

std::int64_t MoveFinder::ScoreMerge(std::span<const GoalProgress> goals, CellType resultType, int chainCount) {
  std::int64_t score = chainCount;
  for (const GoalProgress& progress : goals) {
    if (progress.IsComplete()) continue;
    const GoalBase& goal = *progress.Definition;
    // For one open goal that is not a number goal, a result of value 16 with a chain of 3 scores 3
    // + 16 × 3 = 51. The chain counts as at least 1 here, so the value is never multiplied away.
    score += goal.Type == GoalType::Number ? ScoreTowards(goal.TargetCell, resultType)
                                           : std::int64_t{ValueOf(resultType)} * std::max(1, chainCount);
  }
  return score;
}

std::optional<HintMove> MoveFinder::TryFind(const board::IHintBoard& board, std::span<const GoalProgress> goals,
                                            Random& random) {
  const board::ViewMap& views = board.HintTiles();
  Coords free = board.GetFreeCoords();
  Coords cells;
  for (const auto& [coord, cell] : views) {
    if (cell && ValueOf(cell->Type()) > 0) cells.push_back(coord);
  }
  if (const auto merge = FindBestMerge(board, goals, cells, free)) return merge;

  // `FindFirstMove` takes the first pair that fits, so the shuffles are what make its choice
  // random. They come after the merge search, which draws no random numbers.
  random.Shuffle(cells);
  random.Shuffle(free);
  const auto prepares = [&](OffsetCoord from, OffsetCoord dest) { return HasSameTypeNeighbour(views, from, dest); };
  if (auto move = FindFirstMove(board, cells, free, prepares)) {
    // Only a preparing move carries its cell's type; the last resort below keeps the default.
    move->ResultType = views.GetOr(move->From)->Type();
    return move;
  }
  return FindFirstMove(board, cells, free, [](OffsetCoord, OffsetCoord) { return true; });
}

}  // namespace hexfold::mechanics
