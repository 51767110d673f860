// What the player touches is what moves, however fast they play. A quick player's gestures are read on the board as
// it is drawn when they are made: the cell under the finger, the tile of the release. A tap on a cell is answered in
// its own frame, and a move that cannot be done as aimed is refused with the shake. Each row names, for the gestures
// of a quick player, the cells that must move where, in the order they land, and how many refusals are heard.

#include <algorithm>

#include "board/field/field_component.hpp"
#include "board/input/hex_input_controller.hpp"
#include "engine/base/random.hpp"
#include "foundation/utilities/text.hpp"
#include "mechanics/round/mechanic_controller.hpp"
#include "play/support/trial_test.hpp"
#include "playtest/round/round_access.hpp"

namespace hexfold {
namespace {

struct TouchCase {
  const char* Name;
  // Laid over the trial level.
  const char* Level;
  const char* Cells;
  // Commands of playtest, and "tap falling", a tap on a tile that a refill has been given and not yet reached.
  const char* Gestures;
  // Each landing as "number:from>to", in the order they land.
  const char* Moves;
  int Refusals = 0;
};

void PrintTo(const TouchCase& row, std::ostream* out) { *out << row.Name; }

constexpr std::uint64_t kTouchRefillSeed = 7;
constexpr const char* kTouchPlain = "{}";
constexpr const char* kTouchGravity = R"({"gravityConfig": {"frequencyTurns": 1, "direction": 1}})";
// Clockwise down column 0, rows 0 to 3.
constexpr const char* kTouchRing = R"({"conveyors": [{"cells": [{"coord": [0, 0]}, {"coord": [0, 1]}, {"coord": [0, 2]},
                                                           {"coord": [0, 3]}]}]})";
constexpr const char* kTouchPromoter =
    R"({"promoterConfig": {"spawnModes": ["PresetAtStart"], "presetEntries": [{"targetCell": [2, 2]}]}})";

std::string TouchKeyOf(OffsetCoord tile) { return Format("{0},{1}", tile.Col, tile.Row); }

board::FieldComponent& TouchField() { return playtest::RoundService<board::FieldComponent>(); }
board::HexInputController2D& TouchInput() { return playtest::RoundService<board::HexInputController2D>(); }

// The cell drawn on a tile, as the player sees it.
const ICellEntity* TouchDrawnAt(OffsetCoord tile) { return TouchField().DrawnCellAt(tile); }

class TouchedCellTest : public TrialTest, public testing::WithParamInterface<TouchCase> {
 protected:
  void PlayRow(const TouchCase& row) {
    Json level = Json::parse(R"({"spawner": {"type": "Random", "minRandom": 128, "maxRandom": 2048}})");
    level.merge_patch(Json::parse(row.Level));
    SetLevel(level.dump());
    Launch();
    Do(Format("play trial; cells {0}; events", row.Cells));
    GameplayRandom() = Random(kTouchRefillSeed);
    const auto landed =
        Bus().Subscribe<MovePerformedEvent>(CustomEventType::MovePerformed, [this](const MovePerformedEvent& move) {
          const ICellEntity* cell = TouchField().Model().CellAt(move.To);
          _moves += Format("{0}{1}:{2}>{3}", _moves.empty() ? "" : " ", cell != nullptr ? int(cell->Type()) : 0,
                           TouchKeyOf(move.From), TouchKeyOf(move.To));
        });
    const auto refused = Bus().Subscribe(CustomEventType::MoveBlocked, [this] { ++_refusals; });
    for (const std::string_view command : Split(row.Gestures, ';')) {
      const std::string_view trimmed = Trim(command);
      if (trimmed.starts_with("tap ")) {
        TapAsTheScreenShows(trimmed);
      } else {
        Do(trimmed);
      }
    }
    Do("settle");
  }

  // A tap goes by what is drawn under the finger as it is pressed: a cell shown there is selected in the frame of the
  // tap, whatever the board is doing.
  void TapAsTheScreenShows(std::string_view command) {
    const OffsetCoord tile = command == "tap falling" ? FallingTile() : TileIn(command.substr(4));
    const std::string tap = Format("tap {0} {1}", tile.Col, tile.Row);
    const ICellEntity* touched = TouchDrawnAt(tile);
    const std::uint64_t before = TouchInput().SelectedCell();
    Do(tap);
    if (TouchInput().IsBlocked()) return;
    SCOPED_TRACE(tap);
    // One on a tile drawn empty selects nothing, whatever arrives there during the tap.
    const std::uint64_t owed = touched == nullptr || touched->Id() == before ? 0 : touched->Id();
    EXPECT_EQ(TouchInput().SelectedCell(), owed) << "not answered in its frame";
  }

  static OffsetCoord TileIn(std::string_view words) {
    std::vector<int> at;
    for (const std::string_view word : Split(words, ' ')) at.push_back(ParseNumber<int>(word).value());
    return {at.at(0), at.at(1)};
  }

  // The model runs ahead of the screen there.
  static OffsetCoord FallingTile() {
    const auto& model = TouchField().Model();
    for (const OffsetCoord tile : model.CellsEmpty.Keys()) {
      if (model.CellAt(tile) != nullptr && TouchDrawnAt(tile) == nullptr) return tile;
    }
    throw std::runtime_error("no refill is falling");
  }

  std::string _moves;
  int _refusals = 0;
};

TEST_P(TouchedCellTest, EachGestureMovesTheCellItTouched) {
  const TouchCase& row = GetParam();
  PlayRow(row);
  EXPECT_EQ(_moves, row.Moves);
  EXPECT_EQ(_refusals, row.Refusals);
}

const TouchCase kTouchCases[] = {
    // The drag is pressed on the 16 while the 64 walks; the pass that the walk owes has not begun, so the 16 lands
    // first, where it was aimed.
    {"ADragPressedDuringAWalkOnAGravityLevel", kTouchGravity, "0,0=64 2,0=32 2,1=16 4,4=8",
     "tap 0 0; tap 0 1; drag 2 1 3 1", "64:0,0>0,1 16:2,1>3,1"},
    {"ADragPressedDuringACascadeOnAGravityLevel", kTouchGravity, "2,1=2 2,0=2 0,4=2 3,3=8 4,3=8 0,0=64 4,0=32 4,1=16",
     "tap 0 4; tap 2 2; wait 0.3; drag 4 1 3 1", "2:0,4>2,2 16:4,1>3,1"},
    {"ThreeQuickPairsOnAGravityLevelAllLand", kTouchGravity, "0,0=64 2,0=32 4,0=16",
     "tap 0 0; tap 0 1; tap 2 0; tap 2 1; tap 4 0; tap 4 1", "64:0,0>0,1 32:2,0>2,1 16:4,0>4,1"},
    // Aimed at tiles drawn empty, which something fills before the move's turn: the move shakes, and nothing that the
    // player did not touch is picked instead.
    {"ATapPairAimedAtATileThatTheRingFills", kTouchRing, "0,0=16 1,1=8 4,0=64 3,0=32",
     "tap 4 0; tap 4 2; wait 0.7; tap 1 1; tap 0 1", "64:4,0>4,2 8:1,1>0,1"},
    {"ATapPairAimedAtATileThatAHalfLandsOn", kTouchPromoter, "2,0=2 2,1=2 4,4=2 0,4=64",
     "tap 4 4; tap 2 2; tap 0 4; tap 1 2", "2:4,4>2,2", 1},
    {"ATapPairAimedAtATileThatARefillFallsOn", kTouchPlain, "0,0=64 4,0=32",
     "tap 0 0; tap 0 2; tap 4 0; wait 0.1; tap falling", "64:0,0>0,2", 1},
    // Dragged in the ring's cue, before the ring turns: the 8 moves, and the 16 rides on.
    {"ARingCellDraggedInTheRingsCue", kTouchRing, "0,0=16 0,1=8 4,0=64 3,0=32",
     "tap 4 0; tap 4 2; wait 0.7; drag 0 1 1 1", "64:4,0>4,2 8:0,1>1,1"},
    // A walker is taken where it is drawn as the tap is pressed, and a tile that it reaches only during the tap was
    // empty for the finger.
    {"ATapOnAWalkerPicksItWhereItIsDrawn", kTouchPlain, "0,0=2 4,4=8", "tap 0 0; tap 0 4; wait 0.0667; tap 0 2",
     "2:0,0>0,4"},
    {"ATapOnATileThatAWalkerReachesDuringTheTap", kTouchPlain, "0,0=2 4,4=8", "tap 0 0; tap 0 4; wait 0.0333; tap 0 2",
     "2:0,0>0,4"},
    // The tile that a walker has just left is drawn empty, and takes the next cell.
    {"ATapPairOntoTheTileThatAWalkerLeft", kTouchPlain, "0,0=64 1,0=32", "tap 0 0; tap 0 2; tap 1 0; tap 0 0",
     "64:0,0>0,2 32:1,0>0,0"},
    // Each is drawn where it is dragged from: the 32 still on its tile in the first pass's wait, and the 64 once the
    // first pass has carried it on.
    {"ThreeQuickMovesGetAPassEach", kTouchGravity, "0,0=16 2,0=32 4,0=64",
     "drag 0 0 0 1; drag 2 0 2 1; wait 0.35; drag 4 1 4 2", "16:0,0>0,1 32:2,0>2,1 64:4,1>4,2"},
    // The 2 dragged is merged away by the walk before, and nothing else moves in its place.
    {"ADragOnACellThatTheMoveBeforeMergesAway",
     R"({"conveyors": [{"cells": [{"coord": [2, 1]}, {"coord": [3, 2]}, {"coord": [3, 3]}, {"coord": [2, 3]},
                                  {"coord": [1, 3]}, {"coord": [1, 2]}]}]})",
     "0,0=2 1,0=2 1,3=8 2,0=2 2,4=8 3,2=2", "tap 1 0; tap 2 1; wait 0.05; drag 3 2 3 0", "2:1,0>2,1", 2},
    // The 64 is drawn on 4,1 from its drop on, and moves on from there once its first move has landed.
    {"ACellPickedUpAgainMovesOnOnceItsMoveHasLanded", kTouchRing, "4,0=64 2,2=16 0,0=32",
     "drag 2 2 2 3; drag 4 0 4 1; tap 4 1; tap 4 3", "16:2,2>2,3 64:4,0>4,1 64:4,1>4,3"},
};

// A tap on a cell is answered in its own frame at every frame of another move's walk, of the refill after it and of
// the work that follows, until the board rests.
TEST_F(TrialTest, ATapIsAnsweredInItsOwnFrameWhateverTheBoardIsDoing) {
  SetLevel(R"({"spawner": {"type": "Random", "minRandom": 128, "maxRandom": 2048}})");
  Launch();
  Do("play trial");
  const board::SettleState& settle = TouchField().Settle();
  bool sawWalk = false;
  bool sawRefill = false;
  int frame = 0;
  for (bool isBusy = true; isBusy; ++frame) {
    Do("settle; cells 0,0=64 4,0=32; tap 0 0; tap 0 4");
    for (int step = 0; step < frame; ++step) Driver().Step();
    isBusy = !playtest::RoundService<mechanics::IMechanicController>().IsBoardAtRest();
    sawWalk |= settle.IsCellWalking();
    sawRefill |= settle.RefillsOwed() > 0;
    const ICellEntity* touched = TouchDrawnAt({4, 0});
    ASSERT_NE(touched, nullptr);
    Do("tap 4 0");
    EXPECT_EQ(TouchInput().SelectedCell(), touched->Id()) << frame << " frames after the move";
  }
  EXPECT_TRUE(sawWalk && sawRefill) << "in " << frame << " frames";
  EXPECT_GT(frame, 20) << "the walk and the refill take longer";
}

INSTANTIATE_TEST_SUITE_P(Rows, TouchedCellTest, testing::ValuesIn(kTouchCases),
                         [](const testing::TestParamInfo<TouchCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace hexfold
