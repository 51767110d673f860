#include "playtest/bot/board_moves.hpp"

#include "mechanics/goals/goal_manager.hpp"
#include "mechanics/round/mechanic_controller.hpp"
#include "playtest/bot/strategy.hpp"
#include "playtest/round/round_access.hpp"

namespace hexfold::playtest {

namespace {

// Blockers are left out: to a walking cell they are no tiles at all.
TileGraph ReadTiles(const board::BoardModel& model) {
  std::vector<OffsetCoord> tiles = model.CellsEmpty.Keys();
  std::erase_if(tiles, [&](OffsetCoord tile) { return model.BlockerEntities.Contains(tile); });
  return TileGraph(std::move(tiles));
}

Position ReadPosition(const board::BoardModel& model, const TileGraph& graph) {
  std::vector<int> numbers;
  for (const OffsetCoord tile : graph.Tiles) {
    const ICellEntity* cell = model.CellAt(tile);
    numbers.push_back(cell != nullptr ? static_cast<int>(cell->Type()) : Position::kFree);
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
