/*
 * Plays rounds in which many board mechanics run at once, with moves that do not wait for the one
 * before to finish, and looks for faults whenever the board has come to rest. One seed feeds both
 * the round and the choice of moves. The kinds of events are collected along the way, to show at
 * the end that the mechanics did come into play. A second suite checks that an effect plays on the
 * tile it belongs to.
 */
#include <set>

#include "engine/base/random.hpp"
#include "mechanics/effects/pooled_effect.hpp"
#include "mechanics/round/mechanic_controller.hpp"
#include "play/tiles/tiles_test.hpp"
#include "playtest/bot/board_moves.hpp"
#include "playtest/monkey/board_check.hpp"

namespace hexfold {
namespace {

constexpr std::string_view kEverything = R"({
  "spawner": {"type": "FixedRandom", "fixedRandomItems": [[2, 0.6], [4, 0.4]]},
  "spawnRules": {"initialFillPercent": 0.3, "thresholds": [{"maxFillPercent": 1, "spawnCount": 2}]},
  "modificators": [{"value": {"modificators": [{"cells": [[5, 1], [5, 2], [5, 3]], "costs": [10, 0, 10]}]}}],
  "multiplierConfigs": [{"probabilityEntries": [{"chancePerTurn": 0.4},
                                                {"triggerType": "PerSecond", "chancePerSecond": 0.2}]}],
  "promoterConfig": {"spawnModes": ["RandomAtStart", "StreakBased"], "frequencyTurns": 2},
  "rankUpgraderConfigs": [{"spawnModes": ["RandomAtStart", "StreakBased"], "frequencyTurns": 3}],
  "blockerConfig": {"spawnModes": ["RandomAtStart", "StreakBased"], "frequencyTurns": 2},
  "gravityConfig": {"frequencyTurns": 3, "direction": 0},
  "conveyors": [{"cells": [{"coord": [2, 1]}, {"coord": [3, 2]}, {"coord": [3, 3]},
                           {"coord": [2, 3]}, {"coord": [1, 3]}, {"coord": [1, 2]}]}]})";

class AllMechanics : public TilesTest, public testing::WithParamInterface<std::uint64_t> {
 protected:
  // Taps or drags the next move in the very next frame, and buys a tile now and then.
  void Hurry(Random& random) {
    const auto move = playtest::FindSensibleMove();
    const int choice = random.Range(0, 40);
    // Zero is even, so the purchase has to be tested before the parity. It is also the way out
    // when no sensible move is found, which keeps the branches below from reading an empty move.
    if (!move || choice == 0) {
      playtest::TapTile(Driver(), {5, random.Range(1, 4)});
    } else if (choice % 2 == 0) {
      playtest::DragTile(Driver(), move->From, move->To);
    } else {
      playtest::TapTile(Driver(), move->From);
      playtest::TapTile(Driver(), move->To);
    }
  }
};

TEST_P(AllMechanics, HurriedMovesLeaveEveryCellVisibleOnItsOwnTile) {
  constexpr int kBursts = 18;
  _options.Seed = GetParam();
  PlayTrial(kEverything);
  Random random(GetParam());
  std::set<std::string> seen;
  // Tried up front, so that the ExtraSlotPurchased expected at the end does not hang on a rare
  // draw in Hurry.
  playtest::TapTile(Driver(), {5, 1});

  for (int burst = 0; burst < kBursts; ++burst) {
    const bool isLong = burst % 3 == 2;
    // Bursts 2, 5, 8 and so on make up to 40 moves. A burst breaks off once a window is open, and
    // a new round is then started below, so that the next burst has a board to play on.
    for (int left = isLong ? 40 : random.Range(2, 7); left > 0 && State()["window"].is_null(); --left) Hurry(random);
    Do("settle");
    ASSERT_EQ(playtest::FindBoardFault(), "") << "after burst " << burst;
    std::ranges::move(Events(), std::inserter(seen, seen.end()));
    if (!State()["window"].is_null()) Do("play trial");
    ASSERT_FALSE(playtest::RoundService<board::HexInputController2D>().IsBlocked()) << "after burst " << burst;
  }
  EXPECT_THAT(seen, testing::IsSupersetOf({"SplitLanded", "RankUpgraderActivated", "BlockerDestroyed",
                                           "ExtraSlotPurchased", "LockInput"}));
}

INSTANTIATE_TEST_SUITE_P(Seeds, AllMechanics, testing::Values(1, 2, 3));

using BoardEffects = TilesTest;

TEST_F(BoardEffects, PlayOnTheTileOfADropAndOfANewUpgrader) {
  PlayTrial();
  const auto expectOne = [](mechanics::EffectType type, OffsetCoord tile) {
    const auto playing = Field().EffectLayer().FindAllInChildren<mechanics::PooledEffect>();
    ASSERT_EQ(playing.size(), 1U);
    EXPECT_EQ(playing[0]->Type(), type);
    EXPECT_EQ(playing[0]->GetNode().Position(), board::BoardModel::OffsetToWorld(tile));
  };
  CrowdBoard();
  Field().RankUpgraders().PlaceRankUpgrader({3, 2}, 9);
  expectOne(mechanics::EffectType::RankUpgraderSpawn, {3, 2});
  // Lets the first effect run out, as expectOne accepts exactly one. The fatal move then takes 0,1
  // to 0,0, which leaves 0,1 as the one tile where the drop can land.
  Do("wait 1.5");
  MakeFatalMove();
  Do("wait 0.3");
  expectOne(mechanics::EffectType::CellSpawn, {0, 1});
}

}  // namespace
}  // namespace hexfold
