/*
 * Gives the hints a read-only view of the board. Each answer is worked out from the model as it
 * stands at the call, so nothing here needs refreshing after a move.
 */
#pragma once

#include "board/contracts/hint_board.hpp"
#include "board/field/board_context.hpp"

namespace hexfold::board {

// Answers with the same path and chain searches that a move uses.
class HintQueries final : public IHintBoard {
 public:
  explicit HintQueries(const BoardContext& board) : _board(board) {}

  int CountMatch() const override { return _board.Config.CountMatch; }
  // The live map and not a copy: it changes with the board, unlike the list of free tiles below.
  const ViewMap& HintTiles() const override { return _board.Model.FieldView; }
  std::vector<OffsetCoord> GetFreeCoords() const override { return _board.Model.GetFreeCoords(); }
  bool HasPath(OffsetCoord from, OffsetCoord to) const override;
  std::optional<SimulatedMerge> SimulateMergeAt(OffsetCoord from, OffsetCoord dest) const override;
  Vec2 LocalOf(OffsetCoord coord) const override { return BoardModel::OffsetToWorld(coord); }
  Node& HintHost() const override { return _board.Nodes.Cells; }
  float FillRatio() const override;

 private:
  const BoardContext& _board;
};

}  // namespace hexfold::board
