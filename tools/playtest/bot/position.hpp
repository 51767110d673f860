#pragma once

// The bot's picture of a board: plain numbers on which it can try moves. It knows walking, merging, cascades,
// blockers, multipliers and conveyors. What the other mechanics do, it simply finds on the board before its next move.

#include <span>
#include <vector>

#include "foundation/values/coords.hpp"

namespace hexfold::playtest {

// Which tiles there are and which touch. A tile is known by its index.
struct TileGraph {
  explicit TileGraph(std::vector<OffsetCoord> tiles);

  int Count() const { return static_cast<int>(Tiles.size()); }
  // `Count()` for a coordinate that is no tile.
  int IndexOf(OffsetCoord tile) const;

  std::vector<OffsetCoord> Tiles;
  std::vector<std::vector<int>> Neighbours;
  // 1 where there is no multiplier.
  std::vector<int> Factors;
  // Each conveyor's tiles, in the order in which its cells travel.
  std::vector<std::vector<int>> Rings;
};

struct MergeRules {
  int CountMatch = 3;
  int Multiplier = 4;
};

struct TileMove {
  int From = 0;
  int To = 0;
};

struct Merge {
  int Result = 0;
  // The largest multiplier under its cells.
  int Factor = 1;
};

// The board cut into connected patches of one number. The free tiles form patches too.
struct Patches {
  std::vector<int> OfTile;
  std::vector<int> Sizes;
};

class Position {
 public:
  static constexpr int kFree = 0;
  static constexpr int kBlocker = -1;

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
  // Gives the move's merges, in the order of the cascade.
  std::vector<Merge> Play(TileMove move);
  // What the conveyors do after every move. Gives the merges that they bring about.
  std::vector<Merge> TurnRings();

 private:
  std::vector<int> PatchAt(int start) const;
  void Cascade(int at, std::vector<Merge>& merges);

  const TileGraph* _graph;
  MergeRules _rules;
  std::vector<int> _numbers;
};

}  // namespace hexfold::playtest
