#pragma once

#include <optional>
#include <vector>

#include "board/model/board_model.hpp"
#include "engine/scene/node.hpp"

namespace hexfold::board {

struct SimulatedMerge {
  CellType ResultType{};
  int ChainCount = 0;
};

// Questions about moves. None of them changes the board.
class IHintBoard {
 public:
  virtual ~IHintBoard() = default;

  virtual int CountMatch() const = 0;
  virtual const ViewMap& HintTiles() const = 0;
  virtual std::vector<OffsetCoord> GetFreeCoords() const = 0;
  virtual bool HasPath(OffsetCoord from, OffsetCoord to) const = 0;
  // The merge that the cell on `from` would make on `dest`, whether or not it can get there.
  virtual std::optional<SimulatedMerge> SimulateMergeAt(OffsetCoord from, OffsetCoord dest) const = 0;
  // A tile's position below `HintHost`.
  virtual Vec2 LocalOf(OffsetCoord coord) const = 0;
  // The parent of the hint hand. A reset destroys its children.
  virtual Node& HintHost() const = 0;
  // Cells per tile.
  virtual float FillRatio() const = 0;
};

}  // namespace hexfold::board
