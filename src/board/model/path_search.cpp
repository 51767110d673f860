/*
 * Finds shortest paths with A* over cube coordinates, at a cost of one per step. The entry points
 * differ in how they build the set of allowed tiles: given directly, a disc around the start less
 * the walls, or the board's free tiles. They all end in FindPathOnlyThrough, and the offset
 * versions convert on the way in or out.
 */
#include "board/model/path_search.hpp"

#include <algorithm>
#include <unordered_map>

#include "board/model/simple_priority_queue.hpp"

namespace hexfold::board {

namespace {

Path Reconstruct(const std::unordered_map<CubeCoord, CubeCoord>& cameFrom, CubeCoord goal) {
  // The start never gets a predecessor, since no route back to it beats its 0 steps, and that ends
  // the walk.
  Path path{goal};
  while (cameFrom.contains(path.back())) path.push_back(cameFrom.at(path.back()));
  std::ranges::reverse(path);
  return path;
}

}  // namespace

Path CubeAStar::FindPathOnlyThrough(CubeCoord start, CubeCoord goal, const CubeSet& allowed) {
  if (!allowed.contains(start) || !allowed.contains(goal)) return {};
  std::unordered_map<CubeCoord, CubeCoord> cameFrom;
  std::unordered_map<CubeCoord, int> steps{{start, 0}};
  SimplePriorityQueue<CubeCoord> open;
  open.Enqueue(start, 0);

  while (open.Count() > 0) {
    const CubeCoord current = open.Dequeue();
    if (current == goal) return Reconstruct(cameFrom, goal);
    const int cost = steps.at(current) + 1;
    for (const CubeCoord next : current.GetNeighbors()) {
      if (!allowed.contains(next)) continue;
      // Only a strictly shorter route replaces a known one, so among equal routes the first found
      // stays.
      if (const auto known = steps.find(next); known != steps.end() && known->second <= cost) continue;
      cameFrom[next] = current;
      steps[next] = cost;
      // A tile reached again by a shorter way is queued again, and its older entry is left in the
      // heap. The distance never exceeds the steps still needed, so the first time the goal is
      // taken out its path is shortest.
      open.Enqueue(next, cost + next.Distance(goal));
    }
  }
  return {};
}

// No shortest path needs more room than one free ring around all that is given, so a walled-in goal ends the search.
Path CubeAStar::FindPath(CubeCoord start, CubeCoord goal, const CubeSet& blocked) {
  int radius = start.Distance(goal);
  // With the goal at distance 3 and the farthest wall at 5, the radius is 6.
  for (const CubeCoord wall : blocked) radius = std::max(radius, start.Distance(wall) + 1);

  CubeSet area;
  for (int x = -radius; x <= radius; ++x) {
    // These bounds keep the third coordinate within the radius too: for radius 2 and x = 1, y runs
    // from -2 to 1.
    for (int y = std::max(-radius, -radius - x); y <= std::min(radius, radius - x); ++y) {
      area.insert(start + CubeCoord(x, y, -x - y));
    }
  }
  CubeSet allowed = ExcludeCells(std::move(area), blocked);
  // The start may itself be listed as blocked, so it is put back; a blocked goal stays out and
  // gives an empty path.
  allowed.insert(start);
  return FindPathOnlyThrough(start, goal, allowed);
}

CubeSet CubeAStar::ExcludeCells(CubeSet allCells, const CubeSet& excluded) {
  for (const CubeCoord cell : excluded) allCells.erase(cell);
  return allCells;
}

std::vector<OffsetCoord> FindPath(OffsetCoord start, OffsetCoord goal, const CoordSet& blocked) {
  CubeSet walls;
  for (const OffsetCoord wall : blocked) walls.insert(wall.ToCubeEvenQ());
  std::vector<OffsetCoord> path;
  for (const CubeCoord step : CubeAStar::FindPath(start.ToCubeEvenQ(), goal.ToCubeEvenQ(), walls)) {
    path.push_back(step.ToOffsetEvenQ());
  }
  return path;
}

Path BoardPathfinder::FindPath(const BoardModel& board, OffsetCoord from, OffsetCoord to) {
  CubeSet allowed{from.ToCubeEvenQ()};
  for (const OffsetCoord tile : board.GetFreeCoords()) allowed.insert(tile.ToCubeEvenQ());
  return CubeAStar::FindPathOnlyThrough(from.ToCubeEvenQ(), to.ToCubeEvenQ(), allowed);
}

}  // namespace hexfold::board
