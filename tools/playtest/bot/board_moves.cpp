/*
 * Links the live round to the bot's simplified board. Each query reads the board afresh into a
 * TileGraph and a Position, lets the move logic work on tile indices, and translates the chosen
 * indices back to coordinates. Nothing is kept between calls, so whatever the game did in the
 * meantime is taken into account.
 */
#include "playtest/bot/board_moves.hpp"

#include <algorithm>

#include "mechanics/goals/goal_manager.hpp"
#include "mechanics/round/mechanic_controller.hpp"
#include "playtest/bot/strategy.hpp"
#include "playtest/round/round_access.hpp"

namespace hexfold::playtest {

namespace {

TileGraph ReadTiles(const board::BoardModel& model) {
  const auto& multipliers = RoundService<board::FieldComponent>().Multipliers();
  TileGraph graph(model.CellsEmpty.Keys());
  for (int tile = 0; tile < graph.Count(); ++tile) {
    // Factors start at 1: a 0 would make the strategy's count of trailing zero bits 32 and swamp
    // every other worth.
    graph.Factors[tile] = std::max(multipliers.GetMultiplierAt(graph.Tiles[tile]), 1);
  }
  for (const auto& conveyor : AppService<mechanics::ILevelManager>().GetConveyors()) {
    std::vector<int>& ring = graph.Rings.emplace_back();
    // Conveyor cells must be tiles of the board, since IndexOf gives Count() for others and the
    // ring's entries are used as indices.
    for (const auto& entry : conveyor->Cells) ring.push_back(graph.IndexOf(entry.Coord));
    // TurnRings moves numbers from each entry to the next, so a counterclockwise ring is stored
    // backwards.
    if (conveyor->Rotation == mechanics::ConveyorRotation::CounterClockwise) std::ranges::reverse(ring);
  }
  return graph;
}

// Lists one number for each tile, in the graph's order. The result points to the graph, which the
// caller therefore keeps in a local variable.
Position ReadPosition(const board::BoardModel& model, const TileGraph& graph) {
  std::vector<int> numbers;
  for (const OffsetCoord tile : graph.Tiles) {
    const ICellEntity* cell = model.CellAt(tile);
    // Tested first, so a blocked tile is a blocker whether or not it also has a cell.
    if (model.BlockerEntities.Contains(tile)) {
      numbers.push_back(Position::kBlocker);
    } else {
      numbers.push_back(cell != nullptr ? static_cast<int>(cell->Type()) : Position::kFree);
    }
  }
  const auto& config = RoundService<board::GeneralConfig>();
  return {graph, {config.CountMatch, static_cast<int>(config.MergeMultiplier)}, std::move(numbers)};
}

Outlook ReadOutlook() {
  Outlook outlook;
  for (const auto& cell : Ref(World::Current().Find<mechanics::StreakComponent>())->Cells()) {
    outlook.Queue.push_back(static_cast<int>(cell->Type()));
  }
  for (const GoalProgress& goal : RoundService<mechanics::IGoalManager>().Progresses()) {
    // Only open goals for a number count; a finished one would still draw merges towards it.
    if (goal.Definition->Type != GoalType::Number || goal.IsComplete()) continue;
    outlook.Wanted.push_back(static_cast<int>(goal.Definition->TargetCell));
  }
  return outlook;
}

}  // namespace

std::vector<BoardMove> FindLegalMoves() {
  const board::BoardModel& model = RoundService<board::FieldComponent>().Model();
  const TileGraph graph = ReadTiles(model);
  std::vector<BoardMove> moves;
  for (const TileMove move : ReadPosition(model, graph).LegalMoves()) {
    moves.push_back({graph.Tiles[move.From], graph.Tiles[move.To]});
  }
  return moves;
}

std::optional<BoardMove> FindSensibleMove() {
  const board::BoardModel& model = RoundService<board::FieldComponent>().Model();
  const TileGraph graph = ReadTiles(model);
  const std::optional<TileMove> move = ChooseMove(ReadPosition(model, graph), ReadOutlook());
  if (!move) return std::nullopt;
  return BoardMove{graph.Tiles[move->From], graph.Tiles[move->To]};
}

}  // namespace hexfold::playtest
