/*
 * Checks when and where multipliers, promoters, rank upgraders and blockers appear on the board.
 * Each test merges a small patch into the trial level, brings about turns or seconds, and reads
 * counts or factors off the running field. The kind of turn matters: PlainMove and the "cells"
 * command replace what lies on the board, while Refill keeps it, so counts can add up only over
 * refills.
 */
#include "play/tiles/tiles_test.hpp"

namespace hexfold {
namespace {

using testing::ElementsAre;

class Spawners : public TilesTest {
 protected:
  // The factors on the last column, from the top.
  static std::vector<int> Factors() {
    // A tile without a multiplier reads as 1, so 2, 4, 1, 1 means multipliers on the upper two
    // tiles alone.
    std::vector<int> factors;
    factors.reserve(4);
    for (int row = 0; row < 4; ++row) factors.push_back(Field().Multipliers().GetMultiplierAt({4, row}));
    return factors;
  }
  static int MultiplierCount() { return Field().Multipliers().ActiveMultiplierCount(); }
  static int PromoterCount() { return Field().Promoters().ActivePromoterCount(); }
  static int UpgraderCount() { return Field().RankUpgraders().ActiveRankUpgraderCount(); }
  static int BlockerCount() { return Field().Blockers().ActiveBlockerCount(); }
};

TEST_F(Spawners, MultipliersComeAndGoWithTheMovesThatMergeNothing) {
  // An entry without a value gets a factor of 2. The second preset for 4,1 finds the tile taken,
  // so 4 stays there instead of 8, and a lifetime of -1 step does not run out.
  PlayTrial(R"({"multiplierConfigs": [{"spawnModes": ["PresetAtStart", "ScheduledSpawn"],
      "presetEntries": [{"targetCell": [4, 0], "lifetimeType": "Steps", "lifetimeSteps": 2},
                        {"targetCell": [4, 1], "multiplierValue": 4, "lifetimeType": "Steps", "lifetimeSteps": -1},
                        {"targetCell": [4, 1], "multiplierValue": 8, "lifetimeType": "Steps", "lifetimeSteps": 1}],
      "scheduledEntries": [{"targetCell": [4, 2], "multiplierValue": 16, "delaySteps": 0},
                           {"targetCell": [4, 0], "multiplierValue": 32, "delaySteps": 1},
                           {"targetCell": [4, 3], "multiplierValue": 64, "delaySteps": 3}]}]})");
  // A merge is no step for these entries: even the 16, with a delay of 0, is still absent
  // afterwards.
  MergeTwos();
  Do("settle");
  EXPECT_THAT(Factors(), ElementsAre(2, 4, 1, 1));
  // The first step brings the 16. The 32 is due on 4,0 as well, but the 2 lies there until its
  // second step, so the 32 is dropped. The 64 comes with the third step.
  PlainMove();
  EXPECT_THAT(Factors(), ElementsAre(2, 4, 16, 1));
  PlainMove();
  EXPECT_THAT(Factors(), ElementsAre(1, 4, 16, 1)) << "a refused tile has no second try";
  PlainMove();
  EXPECT_THAT(Factors(), ElementsAre(1, 4, 16, 64));

  Do("play trial");
  EXPECT_THAT(Factors(), ElementsAre(2, 4, 1, 1));
}

TEST_F(Spawners, AUsedMultiplierTakesItsLifetimeAlong) {
  PlayTrial(R"({"multiplierConfigs": [{"spawnModes": ["PresetAtStart", "ScheduledSpawn"],
      "presetEntries": [{"targetCell": [4, 0], "lifetimeType": "Steps", "lifetimeSteps": 2}],
      "scheduledEntries": [{"targetCell": [4, 0], "multiplierValue": 8, "delaySteps": 1}]}]})");
  // Three 2s make an 8, and the factor under one of them doubles the score to 16. The 8 scheduled
  // for 4,0 comes with the first plain move. The second move would end the old lifetime of 2
  // steps, and would take the new multiplier away if that lifetime were still counted.
  Do("cells 4,0=2 4,1=2 0,0=2; drag 0 0 4 2; settle");
  EXPECT_EQ(State()["score"], 16);
  PlainMove();
  PlainMove();
  EXPECT_THAT(Factors(), ElementsAre(8, 1, 1, 1));
}

TEST_F(Spawners, SecondsPassDuringAPauseAndStopWithTheRound) {
  PlayTrial(R"({"multiplierConfigs": [{"spawnModes": ["PresetAtStart", "ScheduledSpawn"],
      "presetEntries": [{"targetCell": [4, 0], "lifetimeType": "Seconds", "lifetimeSeconds": 9.5}],
      "scheduledEntries": [{"targetCell": [4, 1], "delayType": "Seconds", "delaySeconds": 30}]}]})");
  // The first round's loop must not count for the second.
  Bus().DispatchEvent(CustomEventType::Start);
  Bus().DispatchEvent(CustomEventType::Pause);
  // The lifetime of 9.5 s has passed, yet the multiplier is still there: time is counted in whole
  // seconds, so the tenth ends it. Two loops counting at once would have ended it after about 5 s.
  Do("wait 9.8");
  EXPECT_THAT(Factors(), ElementsAre(2, 1, 1, 1));
  Do("wait 0.5");
  EXPECT_THAT(Factors(), ElementsAre(1, 1, 1, 1));
  Do("wait 20.5");
  EXPECT_THAT(Factors(), ElementsAre(1, 2, 1, 1));

  Do("play trial");
  // Taken while the round runs, since Field() looks up the round's service at each call. The 31 s
  // waited on the main screen exceed the delay of 30, so a loop still running would have filled
  // 4,1.
  const auto& multipliers = Field().Multipliers();
  Do("tap pauseButton; settle; tap exitButton; settle; tap yesButton; settle");
  ASSERT_EQ(State()["screen"], "Main");
  Do("wait 31");
  EXPECT_FALSE(multipliers.HasMultiplier({4, 1}));
}

TEST_F(Spawners, MultipliersByChanceLieUnderCellsAndShareOneCap) {
  // A tenth of 25 tiles rounds to 2.
  PlayTrial(R"({"multiplierConfigs": [
      {"maxCellsPercent": 0.1, "probabilityEntries": [{"chancePerTurn": 1}, {"chancePerTurn": 0, "chancePerSecond": 1}]},
      {"maxCellsPercent": 0, "probabilityEntries": [{"chancePerTurn": 1}]}]})");
  // The second config has a chance of 1 too but a cap of 0, and the first refill yields one
  // multiplier, not two. The third refill finds the cap of 2 reached.
  for (const int expected : {1, 2, 2}) {
    Refill();
    EXPECT_EQ(MultiplierCount(), expected);
  }
  EXPECT_EQ(std::ssize(Field().Multipliers().GetAvailableCoordsForMultiplier()), CellCount() - 2);
}

TEST_F(Spawners, PresetsTakeTheInitialCellsAndAPromoterComesFirst) {
  PlayTrial(R"({"promoterConfig": {"spawnModes": ["PresetAtStart"], "presetEntries": [{"targetCell": [0, 0]}]},
      "rankUpgraderConfigs": [{"spawnModes": ["PresetAtStart"],
                               "presetEntries": [{"targetCell": [0, 0]}, {"targetCell": [4, 4]}]}],
      "blockerConfig": {"spawnModes": ["PresetAtStart"], "presetEntries": [{"targetCell": [4, 4]}]}})");
  // The promoter and the first upgrader both ask for 0,0, and the promoter gets it. The second
  // upgrader gets 4,4, which in turn leaves no room for the blocker. Each refusal is logged once.
  EXPECT_TRUE(Field().Promoters().HasPromoter({0, 0}));
  EXPECT_TRUE(Field().RankUpgraders().HasRankUpgrader({4, 4}));
  EXPECT_EQ(UpgraderCount(), 1);
  EXPECT_EQ(_log.TakeWarnings("skipping RankUpgrader"), 1);
  EXPECT_EQ(_log.TakeWarnings("(4,4) is not in the field layout or is already occupied"), 1);
}

TEST_F(Spawners, TheMaximumDoesNotHoldAtTheStart) {
  PlayTrial(R"({"spawnRules": {"initialFillPercent": 0.8},
      "promoterConfig": {"spawnModes": ["RandomAtStart"], "randomStartCount": 2, "maxPromotersOnField": 1},
      "rankUpgraderConfigs": [{"spawnModes": ["RandomAtStart"], "maxUpgradersOnField": 0}],
      "blockerConfig": {"spawnModes": ["RandomAtStart"], "randomStartCount": 2, "maxBlockersOnField": 1}})");
  EXPECT_EQ(PromoterCount(), 2);
  EXPECT_EQ(UpgraderCount(), 1);
  EXPECT_EQ(BlockerCount(), 2);
}

TEST_F(Spawners, ForPromotersAMergeIsOneTurnAndAPlainMoveTwo) {
  PlayTrial(R"({"promoterConfig": {"spawnModes": ["StreakBased"], "frequencyTurns": 4, "spawnProbability": 1,
                                   "maxPromotersOnField": 1}})");
  // A plain move adds 2 to the count and each merge 1: 2 + 1 = 3 is short of the frequency of 4,
  // and the next merge reaches it.
  const std::string merge = "cells 0,0=2 0,1=2 4,4=2 3,0=64; drag 4 4 0 2; settle";
  PlainMove();
  Do(merge);
  EXPECT_EQ(PromoterCount(), 0);
  Do(merge);
  EXPECT_EQ(PromoterCount(), 1);
  for (int i = 0; i < 4; ++i) Refill();
  EXPECT_EQ(PromoterCount(), 1);
}

TEST_F(Spawners, AnUpgradeIsAnnouncedAndMergesBeforeTheMovedCellIsChecked) {
  PlayTrial(R"({"rankUpgraderConfigs": [{"spawnModes": ["StreakBased"], "frequencyTurns": 2, "spawnProbability": 1,
                                         "maxUpgradersOnField": 1, "defaultActivationTurns": 99}]})");
  // An upgrader passes over cells that are new since the last move, so a merge elsewhere comes first.
  Do("cells 0,0=4 0,1=4 0,2=2 4,0=16 4,1=16 2,4=16 2,0=128 2,1=128 2,3=128; drag 2 3 2 2; settle");
  Field().RankUpgraders().PlaceRankUpgrader({0, 2}, 1);
  // The upgrader turns the 2 on 0,2 into a 4, which merges with its two neighbours into 16. The
  // moved 16 then joins the two on column 4 to make 64. Both merges fall into one batch, hence the
  // single MergeBatchComplete.
  Do("events; drag 2 4 4 2; settle");
  EXPECT_THAT(EventsAmong({"RankUpgraderActivated", "MergeBatchComplete", "ChainComplete"}),
              ElementsAre("RankUpgraderActivated", "MergeBatchComplete", "ChainComplete"));
  EXPECT_EQ(State()["cells"]["0,2"], 16);
  EXPECT_EQ(State()["cells"]["4,2"], 64);

  for (const int expected : {0, 1, 0}) {
    PlainMove();
    EXPECT_EQ(UpgraderCount(), expected);
  }
}

TEST_F(Spawners, BlockersKeepOffRingsAndAddedTiles) {
  // Asking for 99 blockers fills whatever tile may take one. Any tile still free must therefore be
  // on the ring or among the added ones.
  PlayTrial(R"({"modificators": [{"value": {"modificators": [{"cells": [[5, 1], [5, 2]]}]}}],
      "conveyors": [{"cells": [{"coord": [1, 1]}, {"coord": [1, 2]}, {"coord": [2, 1]}]}],
      "blockerConfig": {"spawnModes": ["PresetAtStart", "RandomAtStart"], "randomStartCount": 99,
                        "presetEntries": [{"targetCell": [1, 1]}, {"targetCell": [5, 2]}]}})");
  EXPECT_EQ(_log.TakeWarnings("is on a conveyor or a field modificator"), 2);
  const std::vector<OffsetCoord> forbidden{{1, 1}, {1, 2}, {2, 1}, {5, 1}, {5, 2}};
  EXPECT_THAT(Field().Model().GetFreeCoords(), testing::IsSubsetOf(forbidden));
  for (const OffsetCoord tile : forbidden) EXPECT_FALSE(Field().Blockers().HasBlocker(tile));
}

TEST_F(Spawners, FurtherBlockersStopAtTheMaximumAndOnACrowdedBoard) {
  Overlay("settings/GeneralConfig.json", R"({"countMatch": 3, "mergeMultiplier": 4, "spawnBlockFillPercent": 0.5})");
  PlayTrial(R"({"blockerConfig": {"spawnModes": ["StreakBased"], "frequencyTurns": 2, "spawnProbability": 1,
                                  "maxBlockersOnField": 2}})");
  MergeTwos();
  Do("settle");
  // One blocker is due with every second refill. The sixth would bring a third, but the maximum of
  // 2 holds it back.
  for (const int expected : {0, 1, 1, 2, 2, 2}) {
    Refill();
    EXPECT_EQ(BlockerCount(), expected);
  }

  // These 13 cells cover 52% of the 25 tiles, just over the limit of 0.5. Laying them out also
  // removes the two blockers, so the count starts again from 0.
  Do("cells 0,0=1 0,1=2 0,2=4 0,3=8 0,4=16 2,0=1 2,1=2 2,2=4 2,3=8 2,4=16 4,0=1 4,1=2 4,2=4");
  Refill();
  Refill();
  EXPECT_EQ(BlockerCount(), 0);
}

}  // namespace
}  // namespace hexfold
