/*
 * Answers what a move would do without making it: whether a way exists, what would merge at its
 * end, and how full the board is.
 */
#include "board/field/hint_queries.hpp"

#include "board/model/chain_search.hpp"
#include "board/model/path_search.hpp"

namespace hexfold::board {

bool HintQueries::HasPath(OffsetCoord from, OffsetCoord to) const {
  return !BoardPathfinder::FindPath(_board.Model, from, to).empty();
}

std::optional<SimulatedMerge> HintQueries::SimulateMergeAt(OffsetCoord from, OffsetCoord dest) const {
  const ICellEntity* cell = _board.Model.CellAt(from);
  // The way there is not checked; `HasPath` answers that separately.
  if (cell == nullptr || !_board.Model.IsFree(dest)) return std::nullopt;
  const Chain chain = FindChain(_board.Model, dest, cell->Type(), from);
  if (!IsMatch(chain, _board.Config)) return std::nullopt;
  return SimulatedMerge{MergeResultOf(cell->Type(), _board.Config), static_cast<int>(chain.size())};
}

float HintQueries::FillRatio() const {
  const int tiles = _board.Model.TotalFieldSize();
  // Cast first, since whole numbers would divide to 0: 9 cells on 36 tiles give 0.25.
  return tiles > 0 ? static_cast<float>(_board.Model.FieldView.Count()) / static_cast<float>(tiles) : 0;
}

}  // namespace hexfold::board
