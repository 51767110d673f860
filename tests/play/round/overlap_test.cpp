// Actions that overlap in time end as the same actions made one after the other: each row plays its moves, boosters and
// purchases as a quick player does, then again in the order made with the board settled between them, and compares.

#include <algorithm>

#include "board/field/field_component.hpp"
#include "board/input/hex_input_controller.hpp"
#include "engine/base/random.hpp"
#include "engine/space/hex_collider.hpp"
#include "foundation/utilities/text.hpp"
#include "play/support/outcome.hpp"
#include "play/support/trial_test.hpp"
#include "playtest/round/round_access.hpp"

namespace hexfold {
namespace {

constexpr std::uint64_t kRefillSeed = 7;

// How much of the two runs must match.
enum class Judged {
  Whole,
  // A ring turn that has not begun waits for the moves made in its lead-in, so the quick run takes its last undo
  // snapshot before the turns that the run one after the other takes it after.
  AllButTheUndo,
  // A pass between two moves shifts the cells, so only what each move is owed can match.
  WhatEachMoveIsOwed,
};

struct OverlapCase {
  const char* Name;
  // Laid over the trial level.
  const char* Level;
  const char* Cells;
  // Commands of playtest, and "walk C R C R", which starts a walk in the current frame as a second tap would. Taps take
  // frames of their own, so only this starts two walks in one frame.
  const char* Quick;
  // The same actions in the order made, one at a time. On a level with gravity the cells have shifted between them.
  const char* InTurn;
  Judged Judge = Judged::Whole;
};

void PrintTo(const OverlapCase& row, std::ostream* out) { *out << row.Name; }

// Each pass locks input once; the rows with gravity have no cascade, which would lock it too. A tap that picks up a
// cell is counted, so that one which picks up a cell whose move is under way shows.
constexpr std::string_view kCounted[] = {"SpawnNextCells", "ChainComplete",           "MovePerformed", "LockInput",
                                         "SelectCell",     "BoosterSelectionStarted", "BoosterUsed"};

// What a move on a gravity level is owed: a refill, a landing and a pass.
Outcome OwedOf(const Outcome& outcome) {
  Outcome owed;
  for (const char* kind : {"SpawnNextCells", "MovePerformed", "LockInput"}) owed.Events[kind] = outcome.Events.at(kind);
  return owed;
}

Outcome WithoutTheUndo(Outcome outcome) {
  outcome.Undone.reset();
  return outcome;
}

class OverlapTest : public TrialTest, public testing::WithParamInterface<OverlapCase> {
 protected:
  Outcome Play(const char* moves) {
    const OverlapCase& row = GetParam();
    Do(Format("play trial; {0}; cells {1}; events", SetHoldings(500, 1), row.Cells));
    // Both runs place their refills alike.
    GameplayRandom() = Random(kRefillSeed);
    for (const std::string_view command : Split(moves, ';')) {
      if (const std::string_view walk = Trim(command); walk.starts_with("walk ")) {
        StartWalk(walk.substr(walk.find(' ') + 1));
      } else {
        Do(command);
      }
    }
    Do("settle");
    const Json state = State();
    Outcome outcome = ReadOutcome(state, Events(), kCounted);
    if (state["window"].is_null()) outcome.Undone = ReadBoard(Do("tap Undo; settle; state"));
    return outcome;
  }

  static void StartWalk(std::string_view tiles) {
    std::vector<int> at;
    for (const std::string_view word : Split(tiles, ' ')) at.push_back(ParseNumber<int>(word).value());
    auto& input = playtest::RoundService<board::HexInputController2D>();
    HexCollider& origin = ColliderOf({at.at(0), at.at(1)});
    input.OnSelect.Raise(origin,
                         playtest::RoundService<board::FieldComponent>().Model().CellAt({at.at(0), at.at(1)})->Id());
    input.OnPairSelected.Raise(origin, ColliderOf({at.at(2), at.at(3)}));
  }

  static HexCollider& ColliderOf(OffsetCoord tile) {
    const auto& field = playtest::RoundService<board::FieldComponent>();
    return *field.Model().CellsEmpty.GetOr(tile)->Entity().FindInChildren<HexCollider>();
  }
};

TEST_P(OverlapTest, QuickMovesEndAsTheSameMovesOneAfterTheOther) {
  const OverlapCase& row = GetParam();
  Json level = Json::parse(R"({"spawner": {"type": "Fixed", "fixedItems": [128, 256, 512, 1024, 2048]}})");
  level.merge_patch(Json::parse(row.Level));
  SetLevel(level.dump());
  Launch();
  const Outcome quick = Play(row.Quick);
  const Outcome inTurn = Play(row.InTurn);
  switch (row.Judge) {
    case Judged::Whole:
      EXPECT_EQ(quick, inTurn);
      break;
    case Judged::AllButTheUndo:
      EXPECT_EQ(WithoutTheUndo(quick), WithoutTheUndo(inTurn));
      break;
    case Judged::WhatEachMoveIsOwed:
      EXPECT_EQ(OwedOf(quick), OwedOf(inTurn))
          << "quick: " << testing::PrintToString(quick) << "\nin turn: " << testing::PrintToString(inTurn);
      break;
  }
}

constexpr const char* kPlain = "{}";
constexpr const char* kGravity = R"({"gravityConfig": {"frequencyTurns": 1, "direction": 1}})";
// Clockwise down column 0, rows 0 to 3.
constexpr const char* kRing = R"({"conveyors": [{"cells": [{"coord": [0, 0]}, {"coord": [0, 1]}, {"coord": [0, 2]},
                                                          {"coord": [0, 3]}]}]})";
// The six tiles round 2,2, clockwise.
constexpr const char* kRound = R"({"conveyors": [{"cells": [{"coord": [2, 1]}, {"coord": [3, 2]}, {"coord": [3, 3]},
                                                           {"coord": [2, 3]}, {"coord": [1, 3]}, {"coord": [1, 2]}]}]})";
constexpr const char* kForSale =
    R"({"modificators": [{"value": {"modificators": [{"cells": [[5, 1]], "costs": [60]}]}}]})";
// Two 2s beside a free 2,2 with two 8s, a third 2 to move there, and a 64 apart.
constexpr const char* kCascade = "2,1=2 2,0=2 0,4=2 3,3=8 4,3=8 0,0=64";
constexpr const char* kPromoter =
    R"({"promoterConfig": {"spawnModes": ["PresetAtStart"], "presetEntries": [{"targetCell": [2, 2]}]}})";

const OverlapCase kCases[] = {
    {"ADropMadeDuringAWalkLandsAfterIt", kPlain, "2,1=2 2,0=2 0,4=2 3,3=8 4,3=8 0,0=64",
     "tap 0 0; tap 4 4; drag 0 4 2 2", "tap 0 0; tap 4 4; settle; drag 0 4 2 2"},
    {"AMoveWhileAPassWaitsLeavesTheRefillOfTheOneBefore", kGravity, "2,1=2 2,0=2 0,4=2 4,0=64",
     "drag 4 0 4 2; drag 0 4 2 2", "drag 4 0 4 2; settle; drag 0 0 2 3", Judged::WhatEachMoveIsOwed},
    {"TwoQuickMovesTurnTheRingTwice", kRing, "0,0=16 4,0=64 3,0=32", "drag 4 0 4 2; drag 3 0 3 2",
     "drag 4 0 4 2; settle; drag 3 0 3 2", Judged::AllButTheUndo},
    {"AWalksMergeKeepsItsOwnFactor",
     R"({"multiplierConfigs": [{"scopeMode": "WholeChain", "spawnModes": ["PresetAtStart"],
         "presetEntries": [{"targetCell": [2, 2], "multiplierValue": 4, "isMultiUse": true}]}]})",
     "2,1=2 2,0=2 4,4=2 3,3=8 4,3=8 0,2=16 0,3=16 4,0=16", "tap 4 0; tap 0 4; drag 4 4 2 2",
     "tap 4 0; tap 0 4; settle; drag 4 4 2 2"},
    {"OneUndoTakesBackTheMoveMadeLast", kPlain, "0,0=16 4,0=64", "tap 0 0; tap 0 3; drag 4 0 4 2",
     "tap 0 0; tap 0 3; settle; drag 4 0 4 2"},
    {"ADropMadeDuringAWalkCountsItsStepAfterIt",
     R"({"multiplierConfigs": [{"scopeMode": "SingleMerge", "spawnModes": ["PresetAtStart"],
         "presetEntries": [{"targetCell": [2, 2], "multiplierValue": 4, "isMultiUse": true,
                            "lifetimeType": "Steps", "lifetimeSteps": 1}]}]})",
     "2,1=2 2,0=2 0,4=2 3,3=8 4,3=8 0,0=64", "tap 0 0; tap 4 4; drag 0 4 2 2",
     "tap 0 0; tap 4 4; settle; drag 0 4 2 2"},
    // The second lands while the first's pass waits, the third while the next pass waits.
    {"ThreeQuickMovesGetAPassEach", kGravity, "0,0=16 2,0=32 4,0=64",
     "drag 0 0 0 1; drag 2 0 2 1; wait 0.35; drag 4 1 4 2", "drag 0 0 0 1; settle; drag 2 1 3 1; settle; drag 4 2 4 3",
     Judged::WhatEachMoveIsOwed},
    {"NoMoveIsTakenAfterTheWinningOne", R"({"goals": [{"type": "Number", "targetCell": 8, "requiredCount": 1}]})",
     "2,1=2 2,0=2 0,4=2 1,0=16 1,1=16 3,0=16", "drag 0 4 2 2; drag 3 0 1 2", "drag 0 4 2 2; settle; drag 3 0 1 2"},
    {"TwoWalksThatEndInOneFrameLandOneAfterTheOther", kPlain, "2,1=2 2,0=2 0,4=2 3,3=8 4,3=8 4,4=64",
     "walk 0 4 2 2; walk 4 4 4 2", "tap 0 4; tap 2 2; settle; tap 4 4; tap 4 2"},
    {"AWalkThatEndsInAnotherWalksCascadesPauseLandsAfterIt", kPlain, "2,1=2 2,0=2 0,4=2 3,3=8 4,3=8 4,4=64",
     "tap 0 4; tap 2 2; tap 4 4; tap 4 2", "tap 0 4; tap 2 2; settle; tap 4 4; tap 4 2"},
    {"AMoveMadeWhileHalvesFlyRefillsOnceTheyHaveLanded", kPromoter, "2,0=2 2,1=2 4,4=2 0,4=64",
     "drag 4 4 2 2; wait 0.2; drag 0 4 0 3", "drag 4 4 2 2; settle; drag 0 4 0 3"},
    {"HalvesThatLandWhileAPassWaitsAreOwedNothing",
     R"({"gravityConfig": {"frequencyTurns": 1, "direction": 1},
         "promoterConfig": {"spawnModes": ["PresetAtStart"], "presetEntries": [{"targetCell": [2, 2]}]}})",
     // The 64 is dragged where it is drawn while the halves fly, and lands before the pass; one after the other, the
     // pass has carried it round to 0,0 first.
     "2,0=2 2,1=2 4,4=2 0,4=64", "drag 4 4 2 2; wait 0.2; drag 0 4 0 3", "drag 4 4 2 2; settle; drag 0 0 0 4",
     Judged::WhatEachMoveIsOwed},
    {"AMoveMadeWhileHalvesFlyLandsAfterThemAndBeforeTheRingTurn",
     R"({"conveyors": [{"cells": [{"coord": [0, 0]}, {"coord": [0, 1]}, {"coord": [0, 2]}, {"coord": [0, 3]}]}],
         "promoterConfig": {"spawnModes": ["PresetAtStart"], "presetEntries": [{"targetCell": [2, 2]}]}})",
     "2,0=2 2,1=2 4,4=2 0,0=64 4,0=32", "drag 4 4 2 2; wait 0.2; drag 4 0 4 1", "drag 4 4 2 2; settle; drag 4 0 4 1",
     Judged::AllButTheUndo},
    {"AMoveDuringARingsLeadIn", kRing, "0,0=64 2,0=2 2,1=2 4,4=2 4,0=32", "drag 4 4 2 2; wait 0.4; drag 4 0 4 1",
     "drag 4 4 2 2; settle; drag 4 0 4 1", Judged::AllButTheUndo},
    // Two moves wait at once, and land in the order made: the third finds its target taken by the second.
    {"TwoWaitingMovesLandInTheOrderMade", kPlain, "0,0=64 4,0=32 3,4=16", "drag 0 0 0 1; drag 4 0 4 2; drag 3 4 4 2",
     "drag 0 0 0 1; settle; drag 4 0 4 2; settle; drag 3 4 4 2"},
    {"OneUndoTakesBackTheLastOfTwoWaitingMoves", kPlain, "0,0=64 4,0=32 3,4=16",
     "drag 0 0 0 1; drag 4 0 4 2; drag 3 4 3 3", "drag 0 0 0 1; settle; drag 4 0 4 2; settle; drag 3 4 3 3"},
    {"TwoMovesWaitingInARingsLeadInLandInTheOrderMade", kRing, "0,0=64 2,0=2 2,1=2 4,4=2 4,0=32 3,0=16",
     "drag 4 4 2 2; wait 0.4; drag 4 0 4 1; drag 3 0 4 1", "drag 4 4 2 2; settle; drag 4 0 4 1; settle; drag 3 0 4 1",
     Judged::AllButTheUndo},
    // The 16 fills 2,2 and merges into a 64, and the column it leaves is a wall between 0,4 and 4,4.
    {"AMoveWhosePathTheMovesBeforeHaveClosedIsRefused", kPlain, "2,0=4 2,1=8 2,3=4 2,4=8 1,2=16 3,2=16 0,0=16 0,4=64",
     "tap 0 0; tap 2 2; tap 0 4; tap 4 4", "tap 0 0; tap 2 2; settle; tap 0 4; tap 4 4"},
    {"ADropMadeDuringAWalkDoesNotOvertakeIt", kPlain, "0,0=64 0,4=32", "tap 0 0; tap 4 4; drag 0 4 0 3",
     "tap 0 0; tap 4 4; settle; drag 0 4 0 3"},
    // The booster waits for the cascade, then opens its choice, which takes the tap made meanwhile.
    {"ABoosterTappedInACascadeActsOnceItEnds", kPlain, "2,1=2 2,0=2 0,4=2 3,3=8 4,3=8 0,0=64",
     "set RemoveOne 1; drag 0 4 2 2; wait 0.2; tap RemoveOne; tap 0 0",
     "set RemoveOne 1; drag 0 4 2 2; settle; tap RemoveOne; settle; tap 0 0"},
    {"AnUndoTappedInACascadeTakesItBack", kPlain, "2,1=2 2,0=2 0,4=2 3,3=8 4,3=8 0,0=64",
     "drag 0 4 2 2; wait 0.2; tap Undo; tap 0 0; tap 0 1",
     "drag 0 4 2 2; settle; tap Undo; settle; tap 0 0; settle; tap 0 1"},
    // Every gesture on the board made while a booster waits takes a turn of its own after it, and is then what it
    // would be if made then.
    {"ADragMadeWhileAnUndoWaitsLandsAfterIt", kPlain, "0,0=64 4,0=32 3,4=16", "drag 0 0 0 1; tap Undo; drag 4 0 4 2",
     "drag 0 0 0 1; settle; tap Undo; settle; drag 4 0 4 2"},
    {"ATapPairMadeWhileAnUndoWaitsLandsAfterIt", kPlain, "0,0=64 4,0=32 3,4=16",
     "drag 0 0 0 1; tap Undo; tap 4 0; tap 4 2", "drag 0 0 0 1; settle; tap Undo; settle; tap 4 0; settle; tap 4 2"},
    {"AMoveMadeWhileARandomRemovalWaitsLandsAfterIt", kPlain, "0,0=64 4,0=128 3,4=16 1,3=4 2,4=8 4,4=2 1,0=2",
     "drag 0 0 0 1; tap RemoveFiveRandom; drag 4 0 4 2",
     "drag 0 0 0 1; settle; tap RemoveFiveRandom; settle; drag 4 0 4 2"},
    {"ATileForSaleTappedWhileAnUndoWaitsIsBought", kForSale, "0,0=64 4,0=32 3,4=16", "drag 0 0 0 1; tap Undo; tap 5 1",
     "drag 0 0 0 1; settle; tap Undo; settle; tap 5 1"},
    {"ADragMadeInACascadeWhileAnUndoWaitsLandsAfterIt", kPlain, kCascade,
     "drag 0 4 2 2; wait 0.2; tap Undo; drag 0 0 1 0", "drag 0 4 2 2; settle; tap Undo; settle; drag 0 0 1 0"},
    {"ADragMadeAfterABoostersAnswerLandsAfterIt", kPlain, "0,0=64 4,0=32 3,4=16 1,1=8",
     "drag 0 0 0 1; tap RemoveOne; tap 1 1; drag 4 0 4 2",
     "drag 0 0 0 1; settle; tap RemoveOne; settle; tap 1 1; settle; drag 4 0 4 2"},
    // A booster that cannot be paid for when its turn comes is refused then, as at rest, and opens no choice that would
    // take the gestures after it.
    {"ABoosterThatCannotBePaidInItsTurnTakesNoTap", kPlain, kCascade,
     "set Coins 0; set RemoveOne 0; drag 0 4 2 2; wait 0.2; tap RemoveOne; tap 0 0; tap 0 1",
     "set Coins 0; set RemoveOne 0; drag 0 4 2 2; settle; tap RemoveOne; settle; tap 0 0; settle; tap 0 1"},
    {"ABoosterThatCannotBePaidInItsTurnTakesNoDrag", kPlain, kCascade,
     "set Coins 0; set RemoveOne 0; drag 0 4 2 2; wait 0.2; tap RemoveOne; drag 0 0 0 1; tap RemoveOne; tap 0 1",
     "set Coins 0; set RemoveOne 0; drag 0 4 2 2; settle; tap RemoveOne; settle; drag 0 0 0 1; settle; tap RemoveOne; "
     "settle; tap 0 1"},
};

INSTANTIATE_TEST_SUITE_P(Rows, OverlapTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<OverlapCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace hexfold
