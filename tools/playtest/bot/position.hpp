#pragma once

// The bot's picture of a board: plain numbers on which it can try moves. It knows walking, merging and cascades. What
// the special tiles do, it simply finds on the board before its next move.

#include <span>
#include <vector>

#include "foundation/values/coords.hpp"

namespace hexfold::playtest {

// Which tiles there are and which touch. A tile is known by its index.
struct TileGraph {
  explicit TileGraph(std::vector<OffsetCoord> tiles);

  int Count() const { return static_cast<int>(Tiles.size()); }

  std::vector<OffsetCoord> Tiles;
  std::vector<std::vector<int>> Neighbours;
};

struct MergeRules {
  int CountMatch = 3;
  int Multiplier = 4;
};

struct TileMove {
  int From = 0;
  int To = 0;
};

// The board cut into connected patches of one number. The free tiles form patches too.
struct Patches {
  std::vector<int> OfTile;
  std::vector<int> Sizes;
};

class Position {
 public:
  static constexpr int kFree = 0;

  // The graph must outlive the position and its copies.
  Position(const TileGraph& graph, MergeRules rules, std::vector<int> numbers)
      : _graph(&graph), _rules(rules), _numbers(std::move(numbers)) {}

  const TileGraph& Graph() const { return *_graph; }
  const MergeRules& Rules() const { return _rules; }
  std::span<const int> Numbers() const { return _numbers; }

  Patches FindPatches() const;
  std::vector<TileMove> LegalMoves() const;
  // False only for a move that cannot merge; much cheaper than trying it.
  bool JoinsItsNumber(TileMove move) const;
  // Gives the numbers that the move made, in the order of the cascade.
  std::vector<int> Play(TileMove move);

 private:
  std::vector<int> PatchAt(int start) const;

  const TileGraph* _graph;
  MergeRules _rules;
  std::vector<int> _numbers;
};

}  // namespace hexfold::playtest
