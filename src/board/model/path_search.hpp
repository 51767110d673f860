#pragma once

#include <unordered_set>
#include <vector>

#include "board/model/board_model.hpp"

namespace hexfold::board {

// From the start to the goal, both included. Empty when there is no way.
using Path = std::vector<CubeCoord>;

using CubeSet = std::unordered_set<CubeCoord>;

struct CubeAStar {
  static Path FindPathOnlyThrough(CubeCoord start, CubeCoord goal, const CubeSet& allowed);
  static bool HasPathOnlyThrough(CubeCoord start, CubeCoord goal, const CubeSet& allowed) {
    return !FindPathOnlyThrough(start, goal, allowed).empty();
  }
  // On the open plane. Its cost grows with the square of the distance to the farthest coordinate given.
  static Path FindPath(CubeCoord start, CubeCoord goal, const CubeSet& blocked);
  static CubeSet ExcludeCells(CubeSet allCells, const CubeSet& excluded);
};

// The search on the open plane, by columns and rows.
std::vector<OffsetCoord> FindPath(OffsetCoord start, OffsetCoord goal, const CoordSet& blocked);

struct BoardPathfinder {
  // A shortest path through free tiles. Only `from` may be occupied.
  static Path FindPath(const BoardModel& board, OffsetCoord from, OffsetCoord to);
};

}  // namespace hexfold::board
