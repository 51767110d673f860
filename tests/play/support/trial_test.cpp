/*
 * Sets up a small game with known numbers: a board of 5 by 5, one level, fixed refills and fixed
 * holdings. The constructor lays the files, so a test can lay its own over them before it
 * launches. The helpers then enter the round, fill the board or lose it.
 */
#include "play/support/trial_test.hpp"

#include "playtest/round/round_access.hpp"

namespace hexfold {

namespace {

constexpr int kTrialSide = 5;

}  // namespace

TrialTest::TrialTest() {
  Json tiles = Json::array();
  // Row by row of the index: i = 7 gives the tile 1,2.
  for (int i = 0; i < kTrialSide * kTrialSide; ++i) tiles.push_back({i / kTrialSide, i % kTrialSide});
  Overlay("shapes/trial_layout.json", Json{{"cells", tiles}}.dump());
  Overlay("settings/LevelsData.json", R"({"levelGeometry": "trial_layout", "segmentSets": [{"levels": ["trial"]}]})");
  Overlay("settings/GeneralConfig.json", R"({"countMatch": 3, "mergeMultiplier": 4})");
  Overlay("settings/EnergyConfig.json", R"({"starterEnergy": 100, "starterCoins": 500})");
  Overlay("settings/RoundRewardConfig.json", R"({"rewards": [
      {"segment": "Ease", "rewards": [{"kind": "Coins", "amount": 30}]},
      {"segment": "Hard", "rewards": [{"kind": "Coins", "amount": 80}]}]})");
  Overlay("settings/BoosterInventoryConfigSet.json", R"({"variants": [{"entries": [
      {"type": "Undo", "initialCount": 1}, {"type": "RemoveOne", "initialCount": 1}, {"type": "RemoveAllOfType"},
      {"type": "RemoveFiveRandom", "initialCount": 1}, {"type": "UpgradeSelected", "initialCount": 1}]}]})");
  Overlay("settings/ContinueConfig.json", R"({"coinPrices": [50, 100, 150]})");
  SetLevel("{}");
}

void TrialTest::SetLevel(std::string_view patch, const std::string& name) {
  Json level = Json::parse(R"({"spawner": {"type": "Fixed", "fixedItems": [512, 1024, 2048]},
                               "spawnRules": {"thresholds": [{"maxFillPercent": 1, "spawnCount": 1}]},
                               "goals": [{"targetScore": 1000000}]})");
  // A merge patch replaces arrays whole and leaves other members alone, so a patch with new goals
  // keeps the refills of 512 and up.
  level.merge_patch(Json::parse(patch));
  Overlay("levels/" + name + ".json", level.dump());
}

void TrialTest::PlayTrial(std::string_view patch) {
  SetLevel(patch);
  Launch();
  // Reading the events last drops those of the start, so the next reading begins with the test's
  // own moves.
  Do("play trial; events");
}

void TrialTest::CrowdBoard() {
  std::string command = "cells";
  // Starts at 1 and so leaves out the tile 0,0.
  for (int i = 1; i < kTrialSide * kTrialSide; ++i) {
    const OffsetCoord tile{i / kTrialSide, i % kTrialSide};
    const CubeCoord cube = tile.ToCubeEvenQ();
    // Gives 16, 32 or 64. A step to any neighbour changes x + 2z by an amount that 3 does not
    // divide, so no two neighbours match and nothing merges. Adding 15 leaves the remainder alone
    // but keeps the sum from going negative, which would make the shift invalid.
    command += Format(" {0},{1}={2}", tile.Col, tile.Row, 16 << ((cube.x + 2 * cube.z + 3 * kTrialSide) % 3));
  }
  Do(command);
}

void TrialTest::LoseByFullBoard() {
  CrowdBoard();
  MakeFatalMove();
  Do("settle");
  // A failed ASSERT returns from this helper only; the test that called it goes on.
  ASSERT_EQ(State()["window"], "Continue");
}

std::vector<std::string> TrialTest::EventsAmong(const std::vector<std::string>& kinds) {
  std::vector<std::string> events = Events();
  // Keeps order and repeats. The other events are lost, since reading has already used them up.
  std::erase_if(events, [&](const std::string& kind) { return std::ranges::find(kinds, kind) == kinds.end(); });
  return events;
}

IEventManager& TrialTest::Bus() { return playtest::AppService<IEventManager>(); }

}  // namespace hexfold
