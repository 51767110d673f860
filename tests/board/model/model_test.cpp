/*
 * Tests the board's pure logic without scenes or frames: the ordered map, tile geometry, path and
 * chain search, the turning of gravity lines and conveyor rings, and the limits on configuration
 * values. Many expectations fix an exact order and not just a set of tiles, because callers that
 * walk these results would otherwise play out differently from the same position. OpenBoard and
 * PathOn give the path tests a bounded board and readable offset coordinates.
 */
#include <gmock/gmock.h>

#include "board/config/general_config.hpp"
#include "board/model/chain_search.hpp"
#include "board/model/line_turning.hpp"
#include "board/model/path_search.hpp"
#include "support/loop_test.hpp"

namespace hexfold::board {
namespace {

using testing::ElementsAre;
using Coords = std::vector<OffsetCoord>;

TEST(OrderedMap, ANewKeyTakesTheMostRecentlyFreedPlace) {
  OrderedMap<int, int> map{{1, 0}, {2, 0}, {3, 0}, {4, 0}};
  map.Remove(1);
  map.Remove(3);
  // Setting a key that is present changes its value and keeps its place.
  map.Set(2, 20);
  EXPECT_THAT(map.Keys(), ElementsAre(2, 4));
  // Key 5 takes the place of 3, which was freed last, 6 takes that of 1, and 7 finds no gap and
  // goes to the end.
  for (const int key : {5, 6, 7}) map.Set(key, 0);
  EXPECT_THAT(map.Keys(), ElementsAre(6, 2, 5, 4, 7));
  EXPECT_EQ(map.GetOr(2), 20);
  EXPECT_EQ(map.Find(3), nullptr);
}

TEST(BoardModel, RaisesOddColumnsOnBothSidesOfZero) {
  // Odd columns stand half a row higher: 79.67 is half of 159.35. Column -1 is included because -1
  // % 2 is -1 in C++, so a test for a remainder of 1 would miss it.
  const std::pair<OffsetCoord, Vec2> kCases[] = {
      {{1, 0}, {138, 79.67434F}}, {{-1, 0}, {-138, 79.67434F}}, {{0, 1}, {0, -159.34868F}}};
  for (const auto& [coord, center] : kCases) EXPECT_LT(glm::distance(BoardModel::OffsetToWorld(coord), center), 1e-3F);
}

BoardModel OpenBoard() {
  // Gives 81 tiles around the origin. The entries are null since a search needs only to know which
  // tiles exist.
  BoardModel board;
  for (int col = -4; col <= 4; ++col) {
    for (int row = -4; row <= 4; ++row) board.CellsEmpty.Set({col, row}, nullptr);
  }
  return board;
}

Coords PathOn(const BoardModel& board, OffsetCoord to) {
  Coords coords;
  // An unreachable goal gives an empty list, while a path to the start itself holds that one tile.
  for (const CubeCoord step : BoardPathfinder::FindPath(board, {0, 0}, to)) coords.push_back(step.ToOffsetEvenQ());
  return coords;
}

TEST(PathSearch, AlwaysPicksTheSameOfEquallyShortPaths) {
  BoardModel board = OpenBoard();
  // The moving cell occupies its own start, which must not count as an obstacle.
  board.FieldView.Set({0, 0}, nullptr);
  // Both 1,0 and 1,1 lead to 2,0 in two steps, and the search has to settle on 1,1 each time.
  const Coords kPaths[] = {
      {{0, 0}}, {{0, 0}, {1, 1}, {2, 0}}, {{0, 0}, {1, 1}, {2, 1}, {3, 1}}, {{0, 0}, {0, 1}, {0, 2}}};
  for (const Coords& path : kPaths) EXPECT_EQ(PathOn(board, path.back()), path);
}

TEST(PathSearch, GoesOnlyThroughFreeTiles) {
  BoardModel board = OpenBoard();
  board.FieldView.Set({0, 0}, nullptr);
  // Blockers and cells together close five of the start's six neighbours, so the way round through
  // 0,-1 is the only one.
  for (const OffsetCoord tile : {OffsetCoord{1, 1}, {1, 0}, {0, 1}}) board.BlockerEntities.Set(tile, nullptr);
  for (const OffsetCoord tile : {OffsetCoord{-1, 0}, {-1, 1}}) board.FieldView.Set(tile, nullptr);
  EXPECT_EQ(PathOn(board, {2, 0}), (Coords{{0, 0}, {0, -1}, {1, -1}, {2, -1}, {2, 0}}));
  // A blocked goal, an occupied one and one that is off the board are all unreachable.
  for (const OffsetCoord goal : {OffsetCoord{1, 1}, {-1, 0}, {9, 9}}) EXPECT_EQ(PathOn(board, goal), Coords{});
  board.FieldView.Set({0, -1}, nullptr);
  EXPECT_EQ(PathOn(board, {2, 0}), Coords{});
}

TEST(PathSearch, OnTheOpenPlaneGoesRoundWallsAndGivesUpOnAWalledInGoal) {
  // The start is listed among the walls and is still left freely. With 0,1 and 1,1 closed, the
  // shortest way runs down the column to the left.
  EXPECT_EQ(FindPath({0, 0}, {0, 2}, {{0, 0}, {0, 1}, {1, 1}}), (Coords{{0, 0}, {-1, 1}, {-1, 2}, {0, 2}}));
  // The plane has no edge, so a search spreading from the start would never run out of tiles by
  // itself. The call has to return nonetheless.
  CoordSet ring;
  for (const OffsetCoord wall : NeighboursOf({5, 5})) ring.Add(wall);
  EXPECT_EQ(FindPath({0, 0}, {5, 5}, ring), Coords{});
}

TEST(ChainSearch, ListsConnectedTilesBreadthFirstInDirectionOrder) {
  // 3,3 satisfies the condition but touches none of the others, so it is left out. 0,1 borders
  // both 0,0 and 1,1 and is still listed once, and 0,2 follows as the second ring.
  const CoordSet equal{{0, 0}, {0, 1}, {0, 2}, {1, 1}, {0, -1}, {3, 3}};
  EXPECT_EQ(FindChain({0, 0}, [&](OffsetCoord tile) { return equal.Contains(tile); }),
            (Coords{{0, 0}, {1, 1}, {0, -1}, {0, 1}, {0, 2}}));
}

TEST(GravityLines, DirectionsRunClockwiseFromLowerRight) {
  // Even and odd columns need separate tables because their side neighbours lie in different rows:
  // lower right of 2,2 is 3,3, but of -1,2 it is 0,2. Direction 6 stays in place.
  const OffsetCoord kFromEven[] = {{3, 3}, {2, 3}, {1, 3}, {1, 2}, {2, 1}, {3, 2}, {2, 2}};
  const OffsetCoord kFromOdd[] = {{0, 2}, {-1, 3}, {-2, 2}, {-2, 1}, {-1, 1}, {0, 1}, {-1, 2}};
  for (int direction = 0; direction <= 6; ++direction) {
    EXPECT_EQ(GravityStep({2, 2}, direction), kFromEven[direction]) << direction;
    EXPECT_EQ(GravityStep({-1, 2}, direction), kFromOdd[direction]) << direction;
  }
}

TEST(GravityLines, PassOverGapsAndEndAtHoles) {
  // The second set holds gaps, which a line crosses: 0,1 goes over 0,2 to 0,3. 0,5 is in neither
  // set and ends the line, so 0,3 wraps to 0,0, and 0,6 and 0,7 form a line of their own.
  const GravityField field{{{0, 0}, {0, 1}, {0, 3}, {0, 6}, {0, 7}, {2, 0}}, {{0, 2}, {0, 4}}};
  const auto targets = [&field](int direction) {
    Coords coords;
    for (const auto& [from, to] : BuildGravityRotation(field, direction)) coords.push_back(to);
    return coords;
  };
  EXPECT_EQ(targets(1), (Coords{{0, 1}, {0, 3}, {0, 0}, {0, 7}, {0, 6}, {2, 0}}));
  // A direction without a step, or outside the range, sends every tile to itself.
  EXPECT_EQ(targets(6), field.FieldCoords.ToList());
  EXPECT_EQ(targets(-1), field.FieldCoords.ToList());
}

TEST(ConveyorRings, CellsAdvanceUnlessTheyQueueBehindAFixedPosition) {
  using enum RingPosition;
  // Targets holds, for each index, where it goes, and anything that does not move names itself. In
  // the fourth case cell 1 is stuck behind the fixed 2, and cell 0 behind cell 1. In the fifth,
  // cell 4 cannot wrap because cell 0 is held up.
  const struct {
    std::vector<RingPosition> Ring;
    int Direction;
    std::vector<int> Targets;
  } kCases[] = {
      {{Cell, Cell, Empty, Empty}, 1, {1, 2, 2, 3}},          {{Cell, Cell, Cell}, 1, {1, 2, 0}},
      {{Cell, Empty, Cell, Empty}, -1, {3, 1, 1, 3}},         {{Cell, Cell, Fixed, Empty}, 1, {0, 1, 2, 3}},
      {{Cell, Fixed, Cell, Empty, Cell}, 1, {0, 1, 3, 3, 4}}, {{}, 1, {}},
  };
  for (const auto& [ring, direction, targets] : kCases) EXPECT_EQ(TurnRing(ring, direction), targets);
}

TEST(SpawnRules, TheFirstRowThatReachesTheFillCounts) {
  SpawnRuleConfig rules;
  // The limit is inclusive: a fill of exactly 0.5 still gives 4, and 0.51 gives 3.
  for (const auto& [fill, count] : {std::pair{0.2F, 5}, {0.5F, 4}, {0.51F, 3}})
    EXPECT_EQ(rules.GetSpawnCount(fill), count);
  // Rows are taken in the order given, not sorted. 0.1 already matches the first row, and 0.9 lies
  // beyond both, so the last row answers.
  rules.Thresholds = {{0.5F, 4}, {0.2F, 7}};
  EXPECT_EQ(rules.GetSpawnCount(0.1F), 4);
  EXPECT_EQ(rules.GetSpawnCount(0.9F), 7);
  rules.Thresholds.clear();
  EXPECT_EQ(rules.GetSpawnCount(0.1F), 3);
}

TEST(SpawnRuleConfig, RefusesCountsThatWouldExhaustTheMemory) {
  EXPECT_THROW(FromJson<SpawnRuleConfig>(R"({"initialFillPercent": 1e9})"), ContentError);
  // Two billion still fits a 32-bit int, so it is the allowed range that refuses it and not a
  // failed conversion.
  EXPECT_THROW(FromJson<SpawnRuleConfig>(R"({"thresholds": [{"spawnCount": 2000000000}]})"), ContentError);
  EXPECT_NO_THROW(FromJson<SpawnRuleConfig>(R"({"initialFillPercent": 1})"));
}

TEST(GeneralConfig, RefusesAMatchOfFewerThanTwoCells) {
  // Leaving the value out is refused as well, so a configuration has to name it.
  EXPECT_THROW(FromJson<GeneralConfig>("{}"), ContentError);
  EXPECT_THROW(FromJson<GeneralConfig>(R"({"countMatch": 1})"), ContentError);
  EXPECT_NO_THROW(FromJson<GeneralConfig>(R"({"countMatch": 2})"));
}

}  // namespace
}  // namespace hexfold::board
