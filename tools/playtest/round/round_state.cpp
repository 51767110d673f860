/*
 * Adds the round and the player's holdings to the state the driver reports. Both functions write
 * into the JSON object they are handed and stop early when their services or the save are not
 * ready. An absent round still leaves its keys with empty values, whereas absent holdings leave no
 * keys at all.
 */
#include "board/round/core_timer.hpp"
#include "mechanics/goals/goal_manager.hpp"
#include "mechanics/round/mechanic_controller.hpp"
#include "mechanics/score/score_service.hpp"
#include "meta/economy/booster_inventory.hpp"
#include "playtest/extensions.hpp"
#include "playtest/round/round_access.hpp"

namespace hexfold::playtest {

namespace {

std::string KeyOfTile(OffsetCoord tile) { return Format("{0},{1}", tile.Col, tile.Row); }

// Between rounds this is the last one played.
void DescribeRound(Json& state) {
  const std::string& level = AppService<mechanics::CheatLevelService>().CurrentLevelName;
  // The full set of keys is written before the early return below, so a reader finds the same
  // shape with or without a round.
  state.update({{"level", level.empty() ? Json() : Json(level)},
                {"score", 0},
                {"tiles", 0},
                {"cells", Json::object()},
                {"blockers", Json::array()},
                {"queue", Json::array()},
                {"goals", Json::array()},
                {"timer", nullptr}});
  // These lookups ask just that the services exist, not that the field is running, so a round can
  // be described here while RoundService would still throw.
  const auto* field = FindRoundService<board::FieldComponent>();
  const auto* score = FindRoundService<mechanics::IScoreService>();
  if (field == nullptr || score == nullptr) return;

  state["score"] = score->CurrentScore();
  state["tiles"] = field->Model().TotalFieldSize();
  for (const auto& [tile, cell] : field->Model().FieldView)
    state["cells"][KeyOfTile(tile)] = static_cast<int>(cell->Type());
  for (const OffsetCoord tile : field->Model().BlockerEntities.Keys()) state["blockers"].push_back(KeyOfTile(tile));
  if (const auto* queue = World::Current().Find<mechanics::StreakComponent>()) {
    for (const auto& cell : queue->Cells()) state["queue"].push_back(static_cast<int>(cell->Type()));
  }
  for (const GoalProgress& goal : RoundScope::Current().Get<mechanics::IGoalManager>().Progresses()) {
    // Each goal is a pair of current and target, in that order.
    state["goals"].push_back({goal.Current, goal.Target()});
  }
  if (const auto* timer = World::Current().Find<board::CoreTimer>()) {
    // The timer stays null both when there is none and when it has no seconds to give.
    if (const auto seconds = timer->SecondsLeft()) state["timer"] = *seconds;
  }
}

void DescribeHoldings(Json& state) {
  // Before the save is initialized there are no amounts to report, so the keys are left out rather
  // than shown as zero.
  if (!AppService<SaveManager>().IsInitialized()) return;
  const auto& currency = AppService<meta::ICurrencyService>();
  state["coins"] = currency.Get(CurrencyType::Coins);
  state["energy"] = AppService<meta::IEnergyService>().Current();
  state["tickets"] = currency.Get(CurrencyType::LuckyTicket);
  for (const Enumerator& booster : Enumerators(BoosterType{})) {
    state["boosters"][std::string(booster.Name)] =
        AppService<meta::IBoosterInventory>().GetCount(static_cast<BoosterType>(booster.Value));
  }
}

}  // namespace

void AddRoundState(Driver& driver) {
  driver.AddState(DescribeRound);
  driver.AddState(DescribeHoldings);
}

}  // namespace hexfold::playtest
