// What the player touches is what moves, however fast they play: a gesture on the board is read as the board is drawn
// when it is made, and the soak judges it so.
//
// A run starts from a random position, with coins and boosters that differ from run to run, makes 2 to 4 actions with
// 0 to 72 frames between them, and settles. An action is a move (a drag, or a tap on a cell and one on a tile), a
// booster (its button, and a tap on a target when it takes one) or a tap on a tile for sale. The first move is chosen
// on the board at rest. Every later one aims at what is drawn as it is made, and often where the screen and the board's
// record differ: it presses a cell drawn mid-walk, or on a tile that the model has left or not reached yet, and aims at
// a tile drawn empty that the model holds, for a refill that has not dropped, a split's half not yet out, or the old
// tile of a walker.
//
// Each gesture is recorded before the game reads it: at the press, the cell drawn under the finger; at the release, the
// tile, the cell drawn there and the selection. One pressed while a booster waits is read in its own turn, as if made
// then, and is recorded when the game takes it. From that record alone the soak says what the gesture is, as the same
// gesture at rest on the board as drawn:
//  - a tap on a drawn cell selects it, or lets it go when it is the one selected, and shows so in its own frame;
//  - a tap on a tile drawn empty while a cell is selected, or a drag from a drawn cell to another tile drawn empty, is
//    a move of that cell to that tile. It must land that cell there, or be refused with `MoveBlocked`, and it may be
//    refused only when, in its turn, the cell is gone, the tile is taken or no path is free. Moves take effect in the
//    order made, and each before any gravity pass or ring turn that had not begun as it was pressed, unless a booster
//    or a purchase made before it may still have been waiting for one;
//  - any other tap or drag moves nothing and selects nothing, but a tap on a tile for sale asks to buy it;
//  - while a booster's choice is open, a gesture answers it;
//  - a gesture pressed or released under the input lock is let go.
// A gesture that moves or selects another cell, or a move that ends with neither a landing nor a refusal, fails the
// run.
//
// The same round then starts again from the same position with the same random numbers, and what took effect is made
// again one after the other, in the order in which it took effect: each move from the tile where its cell then stood to
// the tile it went to, on a board at rest, or during the wait of a gravity pass or a ring's turn when the first run's
// move landed ahead of one; each booster and purchase as taps at rest. Both runs must take effect alike and end with
// the same cells, score, coins, boosters, tiles and counts, and the same board after one undo.
//
// A run proves something only when its gestures come while the board is still busy, so the test also fails when fewer
// than two runs in three have an action made while the board was busy with one before, or fewer than one in four a
// gesture made behind a booster.
//
// Besides its own levels, it plays shipped ones with their shapes, tiles for sale and mechanics, every one with gravity
// or a ring among them, but with refills that never merge, goals out of reach and clocks that do not run out.
//
// HEXFOLD_OVERLAP_RUNS=N plays N runs on each level, HEXFOLD_OVERLAP_SEED=S starts from seed S, and
// HEXFOLD_OVERLAP_LEVEL=name plays that level alone: scripts/soak overlap gives the long run.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <ranges>
#include <set>

#include "board/field/gesture_turns.hpp"
#include "board/input/hex_input_controller.hpp"
#include "board/layers/conveyor_layer.hpp"
#include "board/model/path_search.hpp"
#include "engine/base/random.hpp"
#include "engine/base/scope_guard.hpp"
#include "engine/platform/content_folders.hpp"
#include "foundation/values/boosters.hpp"
#include "mechanics/boosters/booster_executor.hpp"
#include "mechanics/conveyors/conveyor_trail.hpp"
#include "meta/windows/window_manager.hpp"
#include "play/support/outcome.hpp"
#include "play/tiles/tiles_test.hpp"
#include "playtest/bot/board_moves.hpp"

namespace hexfold {
namespace {

// Refills are numbers that the cells of a position do not merge with. They are drawn with the round's random numbers,
// which each run starts alike: a list dealt in turn would go on where the last round of the level left it.
constexpr const char* kRefills = R"({"type": "Random", "minRandom": 128, "maxRandom": 2048})";
constexpr const char* kOneRefill = R"({"thresholds": [{"maxFillPercent": 1, "spawnCount": 1}]})";
// Two tiles for sale beside the board of the soak's own levels.
constexpr OffsetCoord kForSale[] = {{5, 1}, {5, 3}};
constexpr const char* kTilesForSale =
    R"([{"value": {"modificators": [{"cells": [[5, 1], [5, 3]], "costs": [120, 300]}]}}])";
// Each booster has a price, so that one that is not owned is bought, or refused when the coins do not suffice.
constexpr const char* kBoosterPrices = R"({"variants": [{"entries": [
    {"type": "Undo", "coinCosts": [40, 60, 80]}, {"type": "RemoveOne", "coinCosts": [40, 60, 80]},
    {"type": "RemoveAllOfType", "coinCosts": [60, 90, 120]}, {"type": "RemoveFiveRandom", "coinCosts": [60, 90, 120]},
    {"type": "UpgradeSelected", "coinCosts": [50, 75, 100]}]}]})";
// A run has no coins, or enough for anything it does; it owns none of a booster, or more than it can use.
constexpr int kCoinChoices[] = {0, 1000};
constexpr int kBoosterChoices[] = {0, 5};
// Far beyond what a run scores or merges, and clocks that outlast it.
constexpr int kGoalFactor = 1000;
constexpr int kLongClockSeconds = 36000;

struct SoakLevel {
  const char* Name;
  // Onto the level: the soak's own are the trial level, the others are shipped.
  const char* Patch = "{}";
  bool IsShipped = false;
  // The six tiles round 2,2 turn clockwise.
  bool HasRing = false;
  // The position puts promoters, rank upgraders and blockers on some of its tiles.
  bool HasPromoters = false;
  bool HasUpgraders = false;
  bool HasBlockers = false;
};

// Every spawn of these comes at a turn, or is placed by the position, and never by chance over time: what a shipped
// level would place at random at the start, or by the second, is left out.
const SoakLevel kLevels[] = {
    {.Name = "soak_plain", .Patch = "{}"},
    {.Name = "soak_whole_chain",
     .Patch = R"({"multiplierConfigs": [{"scopeMode": "WholeChain", "spawnModes": ["PresetAtStart", "ScheduledSpawn"],
         "presetEntries": [{"multiplierValue": 4, "targetCell": [2, 2], "isMultiUse": true},
                           {"multiplierValue": 2, "targetCell": [1, 1]}],
         "scheduledEntries": [{"multiplierValue": 2, "targetCell": [3, 3], "isMultiUse": true, "delaySteps": 1}]}]})",
     .HasUpgraders = true},
    {.Name = "soak_single_merge",
     .Patch = R"({"multiplierConfigs": [{"scopeMode": "SingleMerge", "spawnModes": ["PresetAtStart"],
         "presetEntries": [{"multiplierValue": 4, "targetCell": [2, 2], "isMultiUse": true,
                            "lifetimeType": "Steps", "lifetimeSteps": 1},
                           {"multiplierValue": 2, "targetCell": [1, 3], "isMultiUse": true,
                            "lifetimeType": "Steps", "lifetimeSteps": 2}]}]})",
     .HasPromoters = true},
    {.Name = "soak_promoters",
     .Patch = R"({"promoterConfig": {"spawnModes": ["StreakBased"], "frequencyTurns": 2, "spawnProbability": 1}})",
     .HasPromoters = true},
    {.Name = "soak_upgraders",
     .Patch = R"({"rankUpgraderConfigs": [{"spawnModes": ["StreakBased"], "frequencyTurns": 2,
         "spawnProbability": 1, "defaultActivationTurns": 1}]})",
     .HasUpgraders = true},
    {.Name = "soak_blockers",
     .Patch = R"({"blockerConfig": {"spawnModes": ["StreakBased"], "frequencyTurns": 1, "spawnProbability": 1}})",
     .HasBlockers = true},
    {.Name = "soak_ring", .Patch = "{}", .HasRing = true},
    {.Name = "soak_gravity_every_second", .Patch = R"({"gravityConfig": {"frequencyTurns": 2, "direction": 1}})"},
    {.Name = "soak_gravity_every_move", .Patch = R"({"gravityConfig": {"frequencyTurns": 1, "direction": 4}})"},
    {.Name = "soak_everything",
     .Patch = R"({"multiplierConfigs": [{"scopeMode": "WholeChain", "spawnModes": ["PresetAtStart"],
         "presetEntries": [{"multiplierValue": 4, "targetCell": [2, 2], "isMultiUse": true}]}],
         "promoterConfig": {"spawnModes": ["StreakBased"], "frequencyTurns": 3, "spawnProbability": 1},
         "rankUpgraderConfigs": [{"spawnModes": ["StreakBased"], "frequencyTurns": 3, "spawnProbability": 1}],
         "blockerConfig": {"spawnModes": ["StreakBased"], "frequencyTurns": 2, "spawnProbability": 1}})",
     .HasRing = true,
     .HasPromoters = true,
     .HasUpgraders = true,
     .HasBlockers = true},
    // Without a ring: a gravity pass and a ring's turn that wait together go in the order their waits end, which the
    // same moves made one after the other cannot repeat. No shipped level has both.
    {.Name = "soak_everything_falling",
     .Patch = R"({"multiplierConfigs": [{"scopeMode": "SingleMerge", "spawnModes": ["PresetAtStart"],
         "presetEntries": [{"multiplierValue": 4, "targetCell": [2, 2], "isMultiUse": true}]}],
         "promoterConfig": {"spawnModes": ["StreakBased"], "frequencyTurns": 3, "spawnProbability": 1},
         "blockerConfig": {"spawnModes": ["StreakBased"], "frequencyTurns": 2, "spawnProbability": 1},
         "gravityConfig": {"frequencyTurns": 1, "direction": 2}})",
     .HasPromoters = true,
     .HasBlockers = true},
    // Gravity.
    {.Name = "avalanche", .IsShipped = true},
    {.Name = "black_diamond", .IsShipped = true},
    {.Name = "crosswind", .IsShipped = true},
    {.Name = "downhill", .IsShipped = true},
    {.Name = "hot_air_balloon", .IsShipped = true},
    {.Name = "meteor_shower", .IsShipped = true},
    {.Name = "rocket_launch", .IsShipped = true},
    {.Name = "rockslide", .IsShipped = true},
    {.Name = "volcano", .IsShipped = true},
    {.Name = "waterfall", .IsShipped = true},
    // Rings.
    {.Name = "assembly_line", .IsShipped = true},
    {.Name = "clock_tower", .IsShipped = true},
    {.Name = "escalators", .IsShipped = true},
    {.Name = "eye_of_the_storm", .IsShipped = true},
    {.Name = "gearbox", .IsShipped = true},
    {.Name = "grand_finale", .IsShipped = true},
    {.Name = "roundabout", .IsShipped = true},
    {.Name = "rush_hour", .IsShipped = true},
    {.Name = "spectacles", .IsShipped = true},
    {.Name = "spider_web", .IsShipped = true},
    {.Name = "whirlpool", .IsShipped = true},
    // Shapes, tiles for sale and clocks.
    {.Name = "against_the_clock", .IsShipped = true},
    {.Name = "fortress", .IsShipped = true},
    {.Name = "honeycomb", .IsShipped = true},
    {.Name = "room_to_let", .IsShipped = true},
    {.Name = "tight_quarters", .IsShipped = true},
    {.Name = "toll_bridge", .IsShipped = true},
};

std::string KeyOf(OffsetCoord tile) { return Format("{0},{1}", tile.Col, tile.Row); }

// The shipped level as the content has it.
Json ReadShipped(std::string_view name) {
  for (const std::filesystem::path& folder : FindContentFolders()) {
    if (std::ifstream file(folder / "levels" / Format("{0}.json", name)); file) return Json::parse(file);
  }
  throw std::runtime_error(Format("no shipped level {0}", name));
}

// What is laid over a shipped level: refills that never merge, one at a time; goals far away; a clock that does not run
// out; and nothing placed at random as the round starts, which `play` would place anew before each run, nor by the
// second, nor anything that lasts only so many seconds, since the second run takes longer than the first.
Json ShippedPatch(const Json& level) {
  Json patch{{"spawner", Json::parse(kRefills)}, {"spawnRules", Json::parse(kOneRefill)}};
  if (level.contains("limit")) patch["limit"] = {{"timer", kLongClockSeconds}};
  patch["goals"] = level["goals"];
  for (Json& goal : patch["goals"]) {
    for (const char* target : {"targetScore", "requiredCount"}) {
      if (goal.contains(target)) goal[target] = goal[target].get<int>() * kGoalFactor;
    }
  }
  for (const char* mechanic : {"blockerConfig", "promoterConfig", "rankUpgraderConfigs", "multiplierConfigs"}) {
    if (!level.contains(mechanic)) continue;
    Json configs = level[mechanic].is_array() ? level[mechanic] : Json::array({level[mechanic]});
    for (Json& config : configs) {
      if (config.contains("spawnModes")) std::erase(config["spawnModes"].get_ref<Json::array_t&>(), "RandomAtStart");
      if (config.contains("probabilityEntries")) {
        std::erase_if(config["probabilityEntries"].get_ref<Json::array_t&>(),
                      [](const Json& entry) { return entry.value("triggerType", "") == "PerSecond"; });
      }
      if (!config.contains("presetEntries")) continue;
      for (Json& entry : config["presetEntries"]) {
        if (entry.value("lifetimeType", "") == "Seconds") entry["lifetimeSeconds"] = kLongClockSeconds;
      }
    }
    patch[mechanic] = level[mechanic].is_array() ? configs : configs[0];
  }
  return patch;
}

// The tiles for sale that the level's modificators add.
std::vector<OffsetCoord> TilesForSale(const Json& level) {
  std::vector<OffsetCoord> tiles;
  for (const Json& group : level.value("modificators", Json::array())) {
    for (const Json& modificator : group["value"]["modificators"]) {
      if (!modificator.contains("costs")) continue;
      for (const Json& cell : modificator["cells"]) tiles.push_back({cell[0].get<int>(), cell[1].get<int>()});
    }
  }
  return tiles;
}

// The tiles of a level's board, and its tiles for sale.
struct Board {
  std::vector<OffsetCoord> Tiles;
  std::vector<OffsetCoord> ForSale;
  // The rings that turn, each once in a turn.
  int Rings = 0;
};

// The rings of a shipped level that are long enough to turn.
int RingsOf(const Json& level) {
  const Json rings = level.value("conveyors", Json::array());
  return static_cast<int>(std::ranges::count_if(rings, [](const Json& ring) { return ring["cells"].size() >= 2; }));
}

bool NeedsTarget(BoosterType type) {
  return type == BoosterType::RemoveOne || type == BoosterType::RemoveAllOfType || type == BoosterType::UpgradeSelected;
}

// What the board was doing as a gesture was pressed, each a flag of its own.
enum Phase : unsigned {
  kWalk = 1U << 0U,
  kMergeCheck = 1U << 1U,
  kCascadePause = 1U << 2U,
  kGravityShift = 1U << 3U,
  kRefill = 1U << 4U,
  kSplitFlight = 1U << 5U,
  kPassWait = 1U << 6U,
  kRingCue = 1U << 7U,
  kTurnWait = 1U << 8U,
  kBoosterWait = 1U << 9U,
};
// A merge check stands for any other work: the fading of merged cells, a removal, a ring's slide.
constexpr std::pair<Phase, const char*> kPhaseNames[] = {
    {kWalk, "a walk"},
    {kMergeCheck, "a merge check or other work"},
    {kCascadePause, "a cascade's pause"},
    {kGravityShift, "a gravity shift"},
    {kRefill, "a refill"},
    {kSplitFlight, "a split's flight"},
    {kPassWait, "a gravity pass's wait"},
    {kRingCue, "a ring's cue"},
    {kTurnWait, "an action's wait for its turn"},
    {kBoosterWait, "a booster's wait"},
};

enum class ActionKind { Move, Booster, Purchase };

// An action as the run plans it. Its tiles are chosen as it is made, on the board as drawn then, but for the first
// move's.
struct PlannedAction {
  // After the action before it has been made.
  int Frames = 0;
  ActionKind Kind = ActionKind::Move;
  bool IsDrag = false;
  BoosterType Booster{};
  // Waits for any lock to lift first, as a patient player would.
  bool AwaitsUnlock = false;
  std::optional<playtest::BoardMove> Tiles;
};

// Where a run starts, and what it does.
struct Plan {
  const SoakLevel* Level = nullptr;
  const Board* Tiles = nullptr;
  std::uint64_t Seed = 0;
  // For the `cells` command.
  std::string Cells;
  // The coins, and the count of each booster.
  int Coins = 0;
  std::map<BoosterType, int> Boosters;
  // The tiles that hold a cell.
  std::vector<OffsetCoord> Occupied;
  std::vector<OffsetCoord> Promoters;
  std::vector<OffsetCoord> Upgraders;
  // The move that sets the cascade off, when the position has one.
  std::optional<playtest::BoardMove> Cascade;
  std::vector<PlannedAction> Actions;

  std::string Holdings() const {
    std::string commands = Format("set Coins {0}", Coins);
    for (const auto& [type, count] : Boosters) commands += Format("; set {0} {1}", type, count);
    return commands;
  }
};

// What a gesture is on the board as drawn.
enum class Means { Unread, Nothing, Select, Deselect, Move, Purchase, Answer, OnWindow, LetGo };
constexpr const char* kMeansNames[] = {"not read",         "nothing",     "a selection",
                                       "a deselection",    "a move",      "a purchase",
                                       "a booster answer", "on a window", "let go under the lock"};

// Skipped: a move made after it landed first, and it never ended.
enum class End { Open, Landed, Refused, Skipped };

// A gesture of the player and what was drawn when it was made. A booster's button is a gesture too, off the board.
struct Gesture {
  // As playtest's commands, with the frames before it.
  std::string Script;
  int Frames = 0;
  // The planned action that it is part of.
  int Action = 0;
  std::optional<BoosterType> Booster;
  OffsetCoord Pressed;
  OffsetCoord Released;
  bool IsDrag = false;
  // What the board was doing at the press, and how many gravity passes and ring turns had begun by then, unless a
  // booster or a purchase made before may have been waiting: it waits for them, and what comes after it too.
  unsigned Phases = 0;
  std::optional<int> PassesBegun;
  int PassesBegunByRelease = 0;
  bool IsUnderLock = false;
  bool IsOnWindow = false;
  // Pressed while a booster waited for its turn: read in its own turn.
  bool IsBehindBooster = false;
  bool IsTaken = false;
  // As recorded at the press and the release, or for one behind a booster, when it was taken. Cells are ids, 0 for
  // none.
  std::uint64_t PressedCell = 0;
  std::uint64_t ReleasedCell = 0;
  std::uint64_t Selected = 0;
  bool IsAnswer = false;
  bool IsForSale = false;
  // What it is, and for a move, the cell touched and the tile aimed at, and how it ended.
  Means As = Means::Unread;
  std::uint64_t Cell = 0;
  End Ended = End::Open;
  int Refusals = 0;
  // The selections and the dragged pictures that the game showed while it was read.
  std::vector<std::uint64_t> Shown;
  std::vector<std::uint64_t> Pictures;
  bool IsChecked = false;

  bool IsOnBoard() const { return !Booster.has_value(); }
  std::string Described() const {
    if (!IsOnBoard()) return Script;
    std::string text = Format("{0} ({1}", Script, kMeansNames[static_cast<int>(As)]);
    if (IsBehindBooster) text += IsTaken ? ", taken in its turn" : ", behind a booster";
    text += Format(": pressed cell {0}, released on cell {1}, selected {2}", PressedCell, ReleasedCell, Selected);
    if (As == Means::Move) {
      text += Format("; {0}", Ended == End::Landed    ? "landed"
                              : Ended == End::Refused ? "refused"
                                                      : "ended with nothing");
    }
    return text + ")";
  }
};

// What took effect, in the order in which it did: a landing (L), a gravity pass (P), a ring's turn (R), a booster (B)
// or a purchase (U).
struct Effect {
  char Kind = 'L';
  OffsetCoord From;
  OffsetCoord To;
  std::optional<BoosterType> Booster;
  // A landing ahead of a gravity pass or a ring's turn that waited, and how many chains had ended before it.
  bool IsAheadOfPass = false;
  int Chains = 0;

  std::string Described() const {
    switch (Kind) {
      case 'L':
        return Format("move {0} to {1}{2}", KeyOf(From), KeyOf(To), IsAheadOfPass ? " ahead of a pass" : "");
      case 'P':
        return "gravity pass";
      case 'R':
        return "ring turn";
      case 'B':
        return Format("{0}{1}", *Booster, Booster && NeedsTarget(*Booster) ? Format(" on {0}", KeyOf(To)) : "");
      default:
        return Format("purchase of {0}", KeyOf(To));
    }
  }
};

// What one run did and ended with.
struct Played {
  std::vector<Gesture> Gestures;
  std::vector<Effect> Effects;
  std::vector<std::string> Faults;
  Outcome Result;
  // The `ChainComplete` events, and the rings' turns, heard so far.
  int Chains = 0;
  int RingTurns = 0;

  int Count(char kind) const { return static_cast<int>(std::ranges::count(Effects, kind, &Effect::Kind)); }
  int PassesBegun() const { return Count('P') + Count('R'); }
  std::string EffectsDescribed() const {
    std::string text;
    for (const Effect& effect : Effects) text += (text.empty() ? "" : ", ") + effect.Described();
    return text.empty() ? "nothing" : text;
  }
};

// Counted for the comparison; what the moves, boosters and purchases did is in `Played::Effects`.
constexpr std::string_view kCounted[] = {"SpawnNextCells", "CellMatched", "ChainComplete"};

class OverlappingMovesSoak : public TilesTest {
 protected:
  static int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoi(value) : otherwise;
  }

  static board::HexInputController2D& Input() { return playtest::RoundService<board::HexInputController2D>(); }
  static const board::SettleState& Settle() { return Field().Settle(); }

  void LaunchLevels() {
    Json catalogue = Json::parse(R"({"levelGeometry": "trial_layout", "segmentSets": [{"levels": ["trial"]}]})");
    for (const SoakLevel& level : kLevels) {
      if (level.IsShipped) {
        const Json shipped = ReadShipped(level.Name);
        Overlay(Format("levels/{0}.json", level.Name), ShippedPatch(shipped).dump());
        _boards[level.Name].ForSale = TilesForSale(shipped);
        _boards[level.Name].Rings = RingsOf(shipped);
      } else {
        Json patch = Json::parse(level.Patch);
        patch["spawner"] = Json::parse(kRefills);
        patch["modificators"] = Json::parse(kTilesForSale);
        if (level.HasRing) {
          patch["conveyors"] = Json::parse(R"([{"cells": [{"coord": [2, 1]}, {"coord": [3, 2]}, {"coord": [3, 3]},
                                                          {"coord": [2, 3]}, {"coord": [1, 3]}, {"coord": [1, 2]}]}])");
        }
        SetLevel(patch.dump(), level.Name);
        _boards[level.Name].ForSale.assign(std::begin(kForSale), std::end(kForSale));
        _boards[level.Name].Rings = level.HasRing ? 1 : 0;
      }
      catalogue["segmentSets"][0]["levels"].push_back(level.Name);
    }
    Overlay("settings/LevelsData.json", catalogue.dump());
    Overlay("settings/BoosterInventoryConfigSet.json", kBoosterPrices);
    Launch();
    Driver().FrameStarting.Add(&_frames, [this] { OnFrameStarting(); });
    Driver().FrameEnded.Add(&_frames, [this] {
      if (!_taking) return;
      Check(*std::exchange(_taking, std::nullopt), true);
      _answer.reset();
    });
  }

  // The level's tiles, read from its board the first time.
  const Board& BoardOf(const SoakLevel& level) {
    Board& board = _boards[level.Name];
    if (board.Tiles.empty()) {
      Do(Format("play {0}", level.Name));
      for (const auto& [tile, view] : Field().Model().CellsEmpty) board.Tiles.push_back(tile);
      std::ranges::sort(board.Tiles);
    }
    return board;
  }

  // A few small numbers, so that moves have room and merges are common. Every other position also lays a cascade: a
  // free tile between two 2s and two 8s, and a third 2 to move there. The coins and boosters differ from run to run.
  static Plan ChoosePosition(const SoakLevel& level, const Board& board, std::uint64_t seed) {
    // Each level has positions of its own.
    Random random(seed * std::size(kLevels) + static_cast<std::uint64_t>(&level - kLevels));
    Plan run{.Level = &level, .Tiles = &board, .Seed = seed};
    std::vector<OffsetCoord> tiles = board.Tiles;
    random.Shuffle(tiles);
    std::map<OffsetCoord, int> numbers;
    const std::set<OffsetCoord> onBoard(board.Tiles.begin(), board.Tiles.end());
    const auto isFree = [&numbers, &onBoard](OffsetCoord tile) {
      return onBoard.contains(tile) && !numbers.contains(tile);
    };
    if (random.Range(0, 2) == 0) {
      const OffsetCoord center = tiles.back();
      std::vector<OffsetCoord> around;
      std::ranges::copy_if(board::NeighboursOf(center), std::back_inserter(around), isFree);
      if (around.size() >= 4) {
        random.Shuffle(around);
        for (int i = 0; i < 4; ++i) numbers[around[i]] = i < 2 ? 2 : 8;
        run.Cascade = {OffsetCoord{}, center};
      }
    }
    constexpr int kNumbers[] = {2, 2, 2, 2, 8, 8, 8, 4, 16};
    const int count = random.Range(6, 12);
    std::erase(tiles, run.Cascade ? run.Cascade->To : OffsetCoord{-1, -1});
    std::vector<OffsetCoord> others;
    std::ranges::copy_if(tiles, std::back_inserter(others), isFree);
    for (const OffsetCoord tile : others | std::views::take(count - static_cast<int>(numbers.size()))) {
      numbers[tile] = random.Pick(kNumbers);
    }
    if (run.Cascade) {
      run.Cascade->From = others.back();
      numbers[others.back()] = 2;
    }
    for (const auto& [tile, number] : numbers) {
      run.Cells += Format(" {0}={1}", KeyOf(tile), number);
      run.Occupied.push_back(tile);
    }
    if (level.HasBlockers) {
      for (int i = random.Range(1, 3); i > 0; --i) run.Cells += Format(" {0}=B", KeyOf(others[others.size() - 1 - i]));
    }
    std::vector<OffsetCoord> occupied = run.Occupied;
    random.Shuffle(occupied);
    if (level.HasPromoters) run.Promoters.assign(occupied.begin(), occupied.begin() + random.Range(1, 3));
    if (level.HasUpgraders) run.Upgraders.assign(occupied.end() - random.Range(1, 3), occupied.end());
    run.Coins = random.Pick(kCoinChoices);
    for (const Enumerator& type : Enumerators(BoosterType{})) {
      run.Boosters[static_cast<BoosterType>(type.Value)] = random.Pick(kBoosterChoices);
    }
    return run;
  }

  // Starts the run's round again from its position, with the same random numbers.
  void Restart(const Plan& run) {
    // The queue that `play` deals was drawn before the random numbers are set.
    Do(Format("play {0}; cells{1}; queue 128; {2}", run.Level->Name, run.Cells, run.Holdings()));
    for (const OffsetCoord tile : run.Promoters) Field().Promoters().PlacePromoter(tile);
    for (const OffsetCoord tile : run.Upgraders) Field().RankUpgraders().PlaceRankUpgrader(tile, 1);
    Do("settle; events");
    GameplayRandom() = Random(run.Seed);
  }

  // The first action is a move, so that the board is busy when the next comes: mostly the cascade when there is one,
  // and otherwise a merge now and then.
  static PlannedAction ChooseFirstMove(const Plan& run, Random& random) {
    const std::vector<playtest::BoardMove> moves = playtest::FindLegalMoves();
    std::vector<playtest::BoardMove> merging;
    std::ranges::copy_if(moves, std::back_inserter(merging), [](const playtest::BoardMove& move) {
      return Field().Hints().SimulateMergeAt(move.From, move.To).has_value();
    });
    PlannedAction first{.IsDrag = random.Range(0, 2) == 0};
    const bool canCascade = run.Cascade && std::ranges::any_of(moves, [&run](const playtest::BoardMove& move) {
                              return move.From == run.Cascade->From && move.To == run.Cascade->To;
                            });
    if (canCascade && random.Range(0, 4) > 0) {
      first.Tiles = run.Cascade;
    } else {
      first.Tiles = random.Pick(!merging.empty() && random.Range(0, 3) > 0 ? merging : moves);
    }
    return first;
  }

  // Two in five of the later actions are moves, as many boosters, and the rest purchases. Mostly they come within a
  // walk, a cascade's pause or a refill's drop; now and then as late as a split, a gravity pass or a ring's turn.
  static bool ChooseActions(Plan& run, Random& random) {
    if (playtest::FindLegalMoves().empty()) return false;
    run.Actions.push_back(ChooseFirstMove(run, random));
    for (int count = random.Range(2, 5); std::ssize(run.Actions) < count;) {
      PlannedAction action{.Frames = random.Range(0, 4) > 0 ? random.Range(0, 21) : random.Range(21, 73),
                           .IsDrag = random.Range(0, 2) == 0,
                           .AwaitsUnlock = random.Range(0, 2) == 0};
      const int kind = random.Range(0, 10);
      if (kind < 4) {
        action.Kind = ActionKind::Move;
      } else if (kind >= 8 && !run.Tiles->ForSale.empty()) {
        action.Kind = ActionKind::Purchase;
      } else {
        action.Kind = ActionKind::Booster;
        action.Booster = static_cast<BoosterType>(random.Pick(Enumerators(BoosterType{})).Value);
      }
      run.Actions.push_back(action);
    }
    return true;
  }

  // ----- What is drawn, and what the board is doing.

  static std::uint64_t DrawnOn(OffsetCoord tile) {
    const ICellEntity* cell = Field().DrawnCellAt(tile);
    return cell != nullptr ? cell->Id() : 0;
  }
  static std::uint64_t HeldOn(OffsetCoord tile) {
    const ICellEntity* cell = Field().Model().CellAt(tile);
    return cell != nullptr ? cell->Id() : 0;
  }
  static bool IsForSale(OffsetCoord tile) { return !Field().Model().CellsEmpty.Contains(tile); }
  static bool IsWindowOpen() { return !playtest::AppService<meta::IWindowManager>().CurrentKey().empty(); }

  static bool IsRingCueing() {
    const auto trails = Field().Conveyors().ArrowLayer().FindAllInChildren<mechanics::ConveyorTrail>();
    return std::ranges::any_of(trails, [](const mechanics::ConveyorTrail* trail) { return trail->IsCueing(); });
  }

  unsigned PhasesNow() const {
    using Waiter = board::SettleState::Waiter;
    const board::SettleState& settle = Settle();
    unsigned phases = 0;
    if (settle.IsCellWalking()) phases |= kWalk;
    if (Input().IsBlocked()) phases |= _isShifting ? kGravityShift : kCascadePause;
    if (_isSplitting) phases |= kSplitFlight;
    if (settle.RefillsOwed() > 0) phases |= kRefill;
    if (!settle.IsReadyFor(Waiter::Settled) && (phases & (kSplitFlight | kRefill | kGravityShift)) == 0) {
      phases |= kMergeCheck;
    }
    if (settle.IsReadyFor(Waiter::Move) && !settle.IsReadyFor(Waiter::Action)) {
      phases |= IsRingCueing() ? kRingCue : kPassWait;
    }
    if (settle.IsReadyFor(Waiter::Action) && !settle.IsReadyFor(Waiter::Check) && !settle.IsCellWalking()) {
      phases |= kTurnWait;
    }
    if (Field().Gestures().TurnOfPress() == board::HexInputController2D::GestureTurn::InItsTurn) phases |= kBoosterWait;
    return phases;
  }

  void OnFrameStarting() {
    ++_frame;
    if (!playtest::IsRoundOnScreen()) return;
    if (_isSplitting && Settle().IsReadyFor(board::SettleState::Waiter::Settled)) _isSplitting = false;
    if (Settle().IsReadyFor(board::SettleState::Waiter::Check) && _awaitingTake.empty()) {
      _mayBoosterWait = false;
      _mayActionWait = false;
    }
  }

  // ----- What the game does, heard during one run.

  void Fault(std::string what) {
    if (_played != nullptr) _played->Faults.push_back(std::move(what));
  }

  // Listens to the game during one run: for what takes effect, and in the first run, for what each gesture does.
  class Listening {
   public:
    Listening(OverlappingMovesSoak& soak, Played& played, bool isJudging) : _soak(soak) {
      soak._played = &played;
      soak._isJudging = isJudging;
      auto& input = Input();
      dynamic_cast<EventManager&>(Bus()).Dispatching.Add(&_listener, [&soak](CustomEventType kind) {
        if (kind == CustomEventType::MovePerformed) soak.BeforeLanding();
        if (kind == CustomEventType::MoveBlocked) soak.OnRefused();
      });
      _subscriptions.push_back(Bus().Subscribe<MovePerformedEvent>(
          CustomEventType::MovePerformed, [&soak](const MovePerformedEvent& move) { soak.OnLanded(move); }));
      // A gravity pass locks the input on a board at rest; a cascade's step, on a busy one.
      _subscriptions.push_back(Bus().Subscribe(CustomEventType::LockInput, [&soak, &played] {
        if (!Settle().IsReadyFor(board::SettleState::Waiter::Settled)) return;
        soak._isShifting = true;
        played.Effects.push_back({.Kind = 'P'});
      }));
      _subscriptions.push_back(Bus().Subscribe(CustomEventType::UnlockInput, [&soak] { soak._isShifting = false; }));
      _subscriptions.push_back(Bus().Subscribe<SplitStartedEvent>(
          CustomEventType::SplitStarted, [&soak](const SplitStartedEvent&) { soak._isSplitting = true; }));
      _subscriptions.push_back(Bus().Subscribe<BoosterUsedEvent>(
          CustomEventType::BoosterUsed, [&soak, &played](const BoosterUsedEvent& use) {
            Effect used{.Kind = 'B', .Booster = use.Type};
            if (NeedsTarget(use.Type)) {
              if (!soak._answer) soak.Fault(Format("{0} was used with no gesture answering its choice", use.Type));
              used.To = soak._answer.value_or(OffsetCoord{});
            }
            played.Effects.push_back(used);
          }));
      _subscriptions.push_back(Bus().Subscribe<ExtraSlotPurchasedEvent>(
          CustomEventType::ExtraSlotPurchased, [&played](const ExtraSlotPurchasedEvent& purchase) {
            played.Effects.push_back({.Kind = 'U', .To = purchase.Coord});
          }));
      _subscriptions.push_back(Bus().Subscribe(CustomEventType::ChainComplete, [&played] { ++played.Chains; }));
      // Every ring turns in each turn, one after the other.
      dynamic_cast<board::ConveyorLayer&>(Field().Conveyors()).Turned.Add(&_listener, [&soak, &played] {
        if (++played.RingTurns % std::max(soak._run->Tiles->Rings, 1) == 0) played.Effects.push_back({.Kind = 'R'});
      });
      input.OnAnyPress.Add(&_listener, [&soak] { ++soak._pressesRead; });
      input.OnSelect.Add(&_listener, [&soak](HexCollider& /*tile*/, std::uint64_t /*cell*/) { soak.OnSelected(); });
      input.OnDrag.Add(&_listener, [&soak](HexCollider& /*from*/, HexCollider& /*to*/, std::uint64_t cell) {
        if (soak._pressing) soak._played->Gestures[*soak._pressing].Pictures.push_back(cell);
      });
      input.OnTaking.Add(&_listener,
                         [&soak](const board::HexInputController2D::Gesture& taken) { soak.OnTaking(taken); });
    }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
    ~Listening() {
      _soak._played = nullptr;
      _soak._isJudging = false;
      _soak._pressing.reset();
      _soak._releasing.reset();
      _soak._taking.reset();
      _soak._answer.reset();
      _soak._awaitingTake.clear();
      _soak._openMoves.clear();
      _soak._secondRefusal.reset();
      _soak._isShifting = false;
      _soak._isSplitting = false;
      _soak._mayBoosterWait = false;
      _soak._mayActionWait = false;
    }

   private:
    OverlappingMovesSoak& _soak;
    std::vector<Subscription> _subscriptions;
    Object _listener;
  };

  // The cells as the model holds them, and whether a pass or a ring's turn waits, as a move is about to be reported:
  // its listeners may merge the cell away, an upgrader's tick say.
  void BeforeLanding() {
    _held.clear();
    for (const auto& [tile, view] : Field().Model().FieldView) {
      if (view) _held[tile] = view->Id();
    }
    _isAheadOfPass = !Settle().IsReadyFor(board::SettleState::Waiter::Action);
  }

  void OnLanded(const MovePerformedEvent& move) {
    const auto held = _held.find(move.To);
    const std::uint64_t cell = held != _held.end() ? held->second : 0;
    _played->Effects.push_back(
        {.Kind = 'L', .From = move.From, .To = move.To, .IsAheadOfPass = _isAheadOfPass, .Chains = _played->Chains});
    if (!_isJudging) return;
    if (_openMoves.empty()) {
      Fault(Format("cell {0} moved from {1} to {2}, though no gesture made a move", cell, KeyOf(move.From),
                   KeyOf(move.To)));
      return;
    }
    // A move that lands as aimed ahead of those made before it leaves them with nothing.
    const auto aimed = std::ranges::find_if(_openMoves, [this, cell, &move](std::size_t index) {
      const Gesture& made = _played->Gestures[index];
      return made.Cell == cell && made.Released == move.To;
    });
    if (aimed != _openMoves.end()) {
      for (const std::size_t skipped : std::ranges::subrange(_openMoves.begin(), aimed)) {
        Gesture& before = _played->Gestures[skipped];
        before.Ended = End::Skipped;
        Fault(Format("{0} was a move of cell {1} to {2}, and ended with nothing, while {3}, made after it, landed",
                     before.Script, before.Cell, KeyOf(before.Released), _played->Gestures[*aimed].Script));
      }
      _openMoves.erase(_openMoves.begin(), aimed);
    }
    Gesture& made = _played->Gestures[_openMoves.front()];
    _openMoves.pop_front();
    made.Ended = End::Landed;
    CheckAheadOfPasses(made);
    if (cell == 0) {
      Fault(Format("{0} landed from {1} on {2}, but the board holds no cell there", made.Script, KeyOf(move.From),
                   KeyOf(move.To)));
    } else if (made.Cell != cell || made.Released != move.To) {
      Fault(Format("{0} landed cell {1} from {2} on {3}, where the player touched cell {4} and aimed at {5}",
                   made.Script, cell, KeyOf(move.From), KeyOf(move.To), made.Cell, KeyOf(made.Released)));
    }
  }

  // A move takes effect before any gravity pass or ring turn that had not begun when it was pressed.
  void CheckAheadOfPasses(const Gesture& made) {
    if (!made.PassesBegun || _played->PassesBegun() == *made.PassesBegun) return;
    const int byRelease = made.PassesBegunByRelease - *made.PassesBegun;
    Fault(
        Format("{0} took effect after {1} gravity passes or ring turns that began after it was pressed, {2} of them "
               "before it was released",
               made.Script, _played->PassesBegun() - *made.PassesBegun, byRelease));
  }

  // The move first in the order is refused. A refused drag onto a plain free tile is refused twice over, at once.
  void OnRefused() {
    if (!_isJudging) return;
    if (_secondRefusal && _secondRefusal->second == _frame) {
      ++_played->Gestures[std::exchange(_secondRefusal, std::nullopt)->first].Refusals;
      return;
    }
    if (_openMoves.empty()) {
      Fault("a move was refused, though no gesture made one");
      return;
    }
    const std::size_t index = _openMoves.front();
    _openMoves.pop_front();
    Gesture& made = _played->Gestures[index];
    made.Ended = End::Refused;
    made.Refusals = 1;
    CheckAheadOfPasses(made);
    const board::BoardModel& model = Field().Model();
    const auto held = std::ranges::find_if(
        model.FieldView, [&made](const auto& entry) { return entry.second && entry.second->Id() == made.Cell; });
    if (held != model.FieldView.end() && model.IsFree(made.Released) && model.CellsEmpty.Contains(made.Released) &&
        !board::BoardPathfinder::FindPath(model, held->first, made.Released).empty()) {
      Fault(Format("{0} was refused, though its cell {1} on {2} had a free path to {3}", made.Script, made.Cell,
                   KeyOf(held->first), KeyOf(made.Released)));
    }
    if (made.IsDrag && model.CellsEmpty.Contains(made.Released) && !model.BlockerEntities.Contains(made.Released)) {
      _secondRefusal = {index, _frame};
    }
  }

  // Only a tap on a cell selects; a tap on an empty tile raises the signal with nothing selected.
  void OnSelected() {
    if (!_isJudging) return;
    const std::uint64_t selected = Input().SelectedCell();
    if (const auto reading = _taking ? _taking : _releasing) {
      _played->Gestures[*reading].Shown.push_back(selected);
    } else if (selected != 0) {
      Fault(Format("cell {0} was selected, though no gesture was being read", selected));
    }
  }

  // A gesture behind a booster is taken in its turn: it is recorded now, before the game reads it, and judged as if it
  // were made now.
  void OnTaking(const board::HexInputController2D::Gesture& taken) {
    if (!_isJudging) return;
    if (_taking) Check(*std::exchange(_taking, std::nullopt), true);
    if (_awaitingTake.empty()) {
      Fault("a gesture was taken in its turn, though none was waiting for one");
      return;
    }
    const std::size_t index = _awaitingTake.front();
    _awaitingTake.pop_front();
    Gesture& made = _played->Gestures[index];
    const auto tileOf = [](const Ref<HexCollider>& collider) {
      return collider ? std::optional(Ref<ICellEntity>(collider->GetNode().FindInParents<ICellEntity>())->Coord())
                      : std::nullopt;
    };
    if (tileOf(taken.Pressed) != made.Pressed || tileOf(taken.Released) != made.Released) {
      Fault(Format("{0} was taken in its turn, but the game took another gesture", made.Script));
    }
    made.IsTaken = true;
    made.PassesBegun.reset();
    made.PressedCell = DrawnOn(made.Pressed);
    RecordRelease(made);
    Judge(index);
    _releasing.reset();
    _taking = index;
    _lastTake = _frame;
    _answer = made.IsAnswer ? std::optional(made.Released) : std::nullopt;
  }

  // ----- The gestures, made by the finger as playtest makes them.

  // What the release finds: the cell drawn on its tile, the selection, and whether a booster's choice is open.
  static void RecordRelease(Gesture& made) {
    made.ReleasedCell = DrawnOn(made.Released);
    made.Selected = Input().SelectedCell();
    made.IsAnswer = Input().IsBoosterSelectionMode();
    made.IsForSale = IsForSale(made.Released);
  }

  // What the gesture is on the board as recorded, as the same gesture at rest. A tap picks the cell drawn under it at
  // its press; its release names the tile.
  void Judge(std::size_t index) {
    Gesture& made = _played->Gestures[index];
    if (made.IsAnswer) {
      made.As = Means::Answer;
    } else if (made.IsDrag) {
      const bool isMove = made.PressedCell != 0 && made.Released != made.Pressed && made.ReleasedCell == 0;
      made.As = isMove ? Means::Move : Means::Nothing;
      made.Cell = made.PressedCell;
    } else if (made.PressedCell != 0) {
      made.As = made.PressedCell == made.Selected ? Means::Deselect : Means::Select;
      made.Cell = made.PressedCell;
    } else if (made.Selected != 0) {
      made.As = Means::Move;
      made.Cell = made.Selected;
    } else {
      made.As = made.IsForSale ? Means::Purchase : Means::Nothing;
    }
    if (made.As == Means::Move) _openMoves.push_back(index);
    if (made.As == Means::Purchase) _mayActionWait = true;
  }

  // What the game showed for the gesture as it read it: a tap that selects shows that cell selected, and nothing else
  // selects. Unless a gesture taken later in the frame has changed it since, the selection left is the one it made.
  void Check(std::size_t index, bool isSelectionLeft) {
    Gesture& made = _played->Gestures[index];
    if (std::exchange(made.IsChecked, true) || made.As == Means::LetGo || made.As == Means::OnWindow) return;
    std::vector<std::uint64_t> shown;
    std::ranges::copy_if(made.Shown, std::back_inserter(shown), [](std::uint64_t cell) { return cell != 0; });
    const std::vector<std::uint64_t> owed =
        made.As == Means::Select ? std::vector<std::uint64_t>{made.Cell} : std::vector<std::uint64_t>{};
    if (shown != owed) {
      Fault(Format("{0} showed the selection of {1}, where {2} was owed", made.Script, Json(shown).dump(),
                   Json(owed).dump()));
    }
    const std::uint64_t left = made.As == Means::Select ? made.Cell : 0;
    if (isSelectionLeft && Input().SelectedCell() != left && made.As != Means::Select) {
      Fault(Format("{0} left cell {1} selected, where it owed {2}", made.Script, Input().SelectedCell(), left));
    }
    // A drag made at once shows the picture of the cell pressed, and of no other.
    if (made.IsDrag && !made.IsTaken && !made.IsAnswer) {
      const bool isOwed = made.PressedCell != 0;
      const bool isRight =
          std::ranges::all_of(made.Pictures, [&made](std::uint64_t cell) { return cell == made.PressedCell; });
      if (!isRight || made.Pictures.empty() == isOwed) {
        Fault(Format("{0} showed the dragged pictures of {1}, having pressed cell {2}", made.Script,
                     Json(made.Pictures).dump(), made.PressedCell));
      }
    }
  }

  // Notes the gesture before the game reads it, then presses on `from`, drags to `to` if it is a drag, and releases on
  // `to`, as playtest does. A
  // lock lets go of a press made under it, and of one under way when it comes: the input reads the pointer before the
  // frame's work runs, so the lock as a frame begins is the lock that the input sees in it.
  void Press(OffsetCoord from, OffsetCoord to, bool isDrag, int action, int frames) {
    constexpr int kDragFrames = 4;
    Gesture made{.Script = isDrag ? Format("drag {0} {1} {2} {3}", from.Col, from.Row, to.Col, to.Row)
                                  : Format("tap {0} {1}", from.Col, from.Row),
                 .Frames = frames,
                 .Action = action,
                 .Pressed = from,
                 .Released = to,
                 .IsDrag = isDrag,
                 .Phases = PhasesNow(),
                 .PassesBegun = _mayActionWait ? std::nullopt : std::optional(_played->PassesBegun()),
                 .IsOnWindow = IsWindowOpen()};
    const bool isBehind = Field().Gestures().TurnOfPress() == board::HexInputController2D::GestureTurn::InItsTurn;
    if (isBehind && !_mayBoosterWait) {
      Fault(Format("{0} was held for a turn of its own, though no booster could be waiting", made.Script));
    }
    made.IsBehindBooster = isBehind;
    made.PressedCell = DrawnOn(from);
    const std::size_t index = _played->Gestures.size();
    _played->Gestures.push_back(made);
    _pressing = index;
    const int pressesBefore = _pressesRead;
    bool isLocked = false;
    {
      const Subscription lock = Bus().Subscribe(CustomEventType::LockInput, [&isLocked] { isLocked = true; });
      Driver().Finger(PointerAction::Press, playtest::ScreenPointOf(from));
      Driver().Step();
      isLocked |= _pressesRead == pressesBefore;
      for (int frame = 1; isDrag && frame <= kDragFrames; ++frame) {
        const float share = static_cast<float>(frame) / kDragFrames;
        Driver().Finger(PointerAction::Move, Lerp(playtest::ScreenPointOf(from), playtest::ScreenPointOf(to), share));
        Driver().Step();
      }
    }
    isLocked |= Input().IsBlocked();
    Gesture& pressed = _played->Gestures[index];
    pressed.IsUnderLock = isLocked;
    pressed.PassesBegunByRelease = _played->PassesBegun();
    RecordRelease(pressed);
    const bool isAsMade = !isBehind && !isLocked && !pressed.IsOnWindow;
    if (pressed.IsOnWindow) {
      pressed.As = Means::OnWindow;
    } else if (isLocked) {
      pressed.As = Means::LetGo;
    } else if (isBehind) {
      _awaitingTake.push_back(index);
      _mayBoosterWait = true;
    } else {
      Judge(index);
    }
    _releasing = index;
    if (isAsMade) _answer = pressed.IsAnswer ? std::optional(to) : std::nullopt;
    Driver().Finger(PointerAction::Release, playtest::ScreenPointOf(to));
    Driver().Step();
    _pressing.reset();
    _releasing.reset();
    // A gesture taken later in the frame may have changed the selection since.
    if (isAsMade) Check(index, _lastTake != _frame);
    if (isAsMade) _answer.reset();
  }

  // A tap on a booster's button, which it has the game make as well, off the board.
  void TapBooster(BoosterType type, int action, int frames) {
    _played->Gestures.push_back({.Script = Format("tap {0}", type),
                                 .Frames = frames,
                                 .Action = action,
                                 .Booster = type,
                                 .Phases = PhasesNow()});
    _mayBoosterWait = true;
    _mayActionWait = true;
    playtest::TapNode(Driver(), Format("{0}", type));
  }

  void AwaitUnlocked() {
    constexpr int kMostLockedFrames = 600;
    for (int frame = 0; frame < kMostLockedFrames && Input().IsBlocked(); ++frame) Driver().Step();
  }

  // A tile on which a cell is drawn: often one where the model holds another cell or none. None when none is drawn.
  std::optional<OffsetCoord> ChooseDrawnCell(Random& random) const {
    std::vector<OffsetCoord> drawn;
    std::vector<OffsetCoord> astray;
    for (const OffsetCoord tile : Field().Model().CellsEmpty.Keys()) {
      const std::uint64_t cell = DrawnOn(tile);
      if (cell == 0) continue;
      drawn.push_back(tile);
      if (cell != HeldOn(tile)) astray.push_back(tile);
    }
    if (drawn.empty()) return std::nullopt;
    return random.Pick(!astray.empty() && random.Range(0, 2) == 0 ? astray : drawn);
  }

  // A tile drawn empty other than `from`: often one that the model holds a cell on, now and then one for sale.
  OffsetCoord ChooseTarget(OffsetCoord from, Random& random) const {
    const std::vector<OffsetCoord>& forSale = _run->Tiles->ForSale;
    if (!forSale.empty() && random.Range(0, 12) == 0) return random.Pick(forSale);
    std::vector<OffsetCoord> empty;
    std::vector<OffsetCoord> held;
    for (const OffsetCoord tile : Field().Model().CellsEmpty.Keys()) {
      if (tile == from || DrawnOn(tile) != 0 || Field().Model().BlockerEntities.Contains(tile)) continue;
      empty.push_back(tile);
      if (HeldOn(tile) != 0) held.push_back(tile);
    }
    if (empty.empty()) return from;
    if (!held.empty() && random.Range(0, 3) == 0) return random.Pick(held);
    // Mostly next to the cell, where the path is short.
    std::vector<OffsetCoord> near;
    const auto around = board::NeighboursOf(from);
    std::ranges::copy_if(empty, std::back_inserter(near),
                         [&around](OffsetCoord tile) { return std::ranges::find(around, tile) != around.end(); });
    return random.Pick(!near.empty() && random.Range(0, 2) == 0 ? near : empty);
  }

  void Make(const PlannedAction& action, int index, Random& random) {
    if (action.AwaitsUnlock) AwaitUnlocked();
    switch (action.Kind) {
      case ActionKind::Move: {
        const std::optional<OffsetCoord> from =
            action.Tiles ? std::optional(action.Tiles->From) : ChooseDrawnCell(random);
        if (!from) {
          TapBooster(BoosterType::Undo, index, action.Frames);
          return;
        }
        const OffsetCoord to = action.Tiles ? action.Tiles->To : ChooseTarget(*from, random);
        if (action.IsDrag) {
          Press(*from, to, true, index, action.Frames);
        } else {
          Press(*from, *from, false, index, action.Frames);
          // The player aims the second tap at what is drawn by then.
          const OffsetCoord target = action.Tiles ? to : ChooseTarget(*from, random);
          Press(target, target, false, index, 0);
        }
        return;
      }
      case ActionKind::Purchase: {
        const OffsetCoord tile = random.Pick(_run->Tiles->ForSale);
        Press(tile, tile, false, index, action.Frames);
        return;
      }
      case ActionKind::Booster:
        TapBooster(action.Booster, index, action.Frames);
        if (NeedsTarget(action.Booster)) {
          const std::optional<OffsetCoord> target = ChooseDrawnCell(random);
          const OffsetCoord tile = target.value_or(_run->Tiles->Tiles.front());
          Press(tile, tile, false, index, 0);
        }
        return;
    }
  }

  // Settles and reads the outcome, while the run is still listened to. A booster's choice left open would turn the undo
  // away.
  Json Finish(Played& played) {
    Do("settle");
    if (Input().IsBoosterSelectionMode()) playtest::RoundService<mechanics::IBoosterExecutor>().Cancel();
    Json state = Do("settle; state");
    played.Result = ReadOutcome(state, Events(), kCounted);
    return state;
  }

  // The board that one undo gives back, unless a window has come.
  void UndoOnce(Played& played, const Json& state) {
    if (state["window"].is_null()) played.Result.Undone = ReadBoard(Do("tap Undo; settle; state"));
  }

  // From the position that `Restart` has laid: the planned actions with their gaps, made on the board as drawn.
  Played PlayQuickly(const Plan& run, Random& random) {
    Played played;
    Json state;
    {
      const Listening listening(*this, played, true);
      for (std::size_t index = 0; index < run.Actions.size(); ++index) {
        const PlannedAction& action = run.Actions[index];
        for (int frame = 0; frame < action.Frames; ++frame) Driver().Step();
        Make(action, static_cast<int>(index), random);
      }
      state = Finish(played);
      if (_taking) Check(*std::exchange(_taking, std::nullopt), true);
      for (const Gesture& made : played.Gestures) {
        if (made.IsBehindBooster && !made.IsUnderLock && !made.IsTaken && !made.IsOnWindow) {
          Fault(Format("{0} waited behind a booster and was never taken", made.Script));
        }
        if (made.As == Means::Move && made.Ended == End::Open) {
          Fault(Format("{0} was a move of cell {1} to {2}, and ended with neither a landing nor a refusal", made.Script,
                       made.Cell, KeyOf(made.Released)));
        }
      }
    }
    UndoOnce(played, state);
    return played;
  }

  // Until the second run has had as many gravity passes and ring turns as the first had by then.
  void AwaitPasses(const Played& played, int passes, int turns) {
    constexpr int kMostFrames = 900;
    for (int frame = 0; frame < kMostFrames && (played.Count('P') < passes || played.Count('R') < turns); ++frame) {
      Driver().Step();
    }
  }

  void AwaitChains(const Played& played, int chains) {
    constexpr int kMostFrames = 900;
    for (int frame = 0; frame < kMostFrames && played.Chains < chains; ++frame) Driver().Step();
  }

  // Raises what the input raises for a drop of the cell on `from`, at once.
  void MakeMove(Played& played, const Effect& move) {
    HexCollider* from = HexCollider::At(Field().CoordToWorldPosition(move.From));
    HexCollider* to = HexCollider::At(Field().CoordToWorldPosition(move.To));
    const std::uint64_t cell = HeldOn(move.From);
    if (from == nullptr || to == nullptr || cell == 0) {
      played.Faults.push_back(Format("one after the other, there was no cell on {0} to move", KeyOf(move.From)));
      return;
    }
    Input().OnDrop.Raise(*from, *to, cell);
  }

  // What took effect in the first run, made one after the other in that order: each move on a board at rest, or in the
  // wait of the gravity pass or ring's turn that it landed ahead of; each booster and purchase at rest.
  Played PlayInTurn(const Plan& run, const Played& quick) {
    Restart(run);
    Played played;
    Json state;
    {
      const Listening listening(*this, played, false);
      int passes = 0;
      int turns = 0;
      for (const Effect& effect : quick.Effects) {
        if (effect.Kind == 'P' || effect.Kind == 'R') {
          ++(effect.Kind == 'P' ? passes : turns);
          continue;
        }
        AwaitPasses(played, passes, turns);
        // A move that landed ahead of a pass is made once the chain before it has ended, in the frame in which the pass
        // was asked for, before the board settles: it then lands as soon as the work before it has ended, and the pass
        // waits for it, as it did.
        if (effect.Kind == 'L' && effect.IsAheadOfPass) {
          AwaitChains(played, effect.Chains);
        } else {
          Do("settle");
        }
        if (effect.Kind == 'L') {
          MakeMove(played, effect);
        } else if (effect.Kind == 'U') {
          playtest::TapTile(Driver(), effect.To);
        } else {
          playtest::TapNode(Driver(), Format("{0}", *effect.Booster));
          _answer = effect.To;
          if (NeedsTarget(*effect.Booster)) playtest::TapTile(Driver(), effect.To);
          _answer.reset();
        }
      }
      state = Finish(played);
    }
    UndoOnce(played, state);
    return played;
  }

  struct Figures {
    int Played = 0;
    int Waited = 0;
    int BoosterWaited = 0;
    int Failed = 0;
    // The move gestures, by how they ended.
    int Landed = 0;
    int Refused = 0;
    int UnderLock = 0;
    // The gestures after the first action of each run, by what the board was doing as they were pressed; a gesture
    // counts under each, and under "nothing" when the board was at rest.
    std::array<int, std::size(kPhaseNames) + 1> Made{};

    Figures& operator+=(const Figures& other) {
      Played += other.Played;
      Waited += other.Waited;
      BoosterWaited += other.BoosterWaited;
      Failed += other.Failed;
      Landed += other.Landed;
      Refused += other.Refused;
      UnderLock += other.UnderLock;
      for (std::size_t phase = 0; phase < Made.size(); ++phase) Made[phase] += other.Made[phase];
      return *this;
    }
  };

  // scripts/soak adds these lines up.
  static void Report(std::string_view what, const Figures& figures) {
    std::cout << Format(
        "{0}: {1} runs played, {2} with an action waiting on another, {3} with a gesture behind a booster, {4} "
        "failed\n",
        what, figures.Played, figures.Waited, figures.BoosterWaited, figures.Failed);
    std::cout << Format("{0}: move gestures: {1} landed as aimed, {2} refused, {3} let go under the lock\n", what,
                        figures.Landed, figures.Refused, figures.UnderLock);
    std::string phases;
    for (std::size_t phase = 0; phase < std::size(kPhaseNames); ++phase) {
      phases += Format("{0} {1}, ", kPhaseNames[phase].second, figures.Made[phase]);
    }
    std::cout << Format("{0}: later gestures were made during {1}nothing {2}\n", what, phases,
                        figures.Made[std::size(kPhaseNames)]);
  }

  static void Count(const Plan& run, const Played& quick, Figures& figures) {
    bool hasWaited = false;
    std::set<int> movesLetGo;
    for (const Gesture& made : quick.Gestures) {
      if (made.Action > 0) {
        bool isAtRest = true;
        for (std::size_t phase = 0; phase < std::size(kPhaseNames); ++phase) {
          if ((made.Phases & kPhaseNames[phase].first) == 0) continue;
          ++figures.Made[phase];
          isAtRest = false;
        }
        figures.Made[std::size(kPhaseNames)] += isAtRest ? 1 : 0;
        hasWaited |= !isAtRest;
      }
      if (made.As == Means::Move) {
        figures.Landed += made.Ended == End::Landed ? 1 : 0;
        figures.Refused += made.Ended == End::Refused ? 1 : 0;
      }
      // A move whose drag, or either of whose taps, was let go.
      if (made.As == Means::LetGo && run.Actions[made.Action].Kind == ActionKind::Move) movesLetGo.insert(made.Action);
    }
    figures.UnderLock += static_cast<int>(movesLetGo.size());
    figures.Waited += hasWaited ? 1 : 0;
    figures.BoosterWaited += std::ranges::any_of(quick.Gestures, &Gesture::IsBehindBooster) ? 1 : 0;
  }

  // HEXFOLD_OVERLAP_LEVEL=name HEXFOLD_OVERLAP_SEED=seed HEXFOLD_OVERLAP_RUNS=1 plays it again.
  static std::string Reproduction(const Plan& run, const Played& quick) {
    std::string text =
        Format("level {0}, seed {1}: {2}; cells{3}", run.Level->Name, run.Seed, run.Holdings(), run.Cells);
    for (const OffsetCoord tile : run.Promoters) text += Format("; promoter on {0}", KeyOf(tile));
    for (const OffsetCoord tile : run.Upgraders) text += Format("; rank upgrader on {0}", KeyOf(tile));
    for (const Gesture& made : quick.Gestures) {
      if (made.Frames > 0) text += Format("; {0} frames", made.Frames);
      text += "; " + made.Script;
    }
    return text + "; settle";
  }

  void PlayRun(const SoakLevel& level, std::uint64_t seed, Figures& figures) {
    Plan run = ChoosePosition(level, BoardOf(level), seed);
    _run = &run;
    const ScopeGuard forget([this] { _run = nullptr; });
    Restart(run);
    Random random((seed ^ 0x9e3779b97f4a7c15ULL) + static_cast<std::uint64_t>(&level - kLevels));
    if (!ChooseActions(run, random)) return;
    ++figures.Played;

    const Played quick = PlayQuickly(run, random);
    const Played inTurn = PlayInTurn(run, quick);
    Count(run, quick, figures);
    std::string text;
    for (const std::string& fault : quick.Faults) text += "\n  " + fault;
    for (const std::string& fault : inTurn.Faults) text += "\n  " + fault;
    if (quick.EffectsDescribed() != inTurn.EffectsDescribed()) {
      text +=
          Format("\n  took effect: {0}; one after the other: {1}", quick.EffectsDescribed(), inTurn.EffectsDescribed());
    }
    text += Differences(quick.Result, inTurn.Result, "quick", "one after the other");
    if (!text.empty()) {
      ++figures.Failed;
      std::string gestures;
      for (const Gesture& made : quick.Gestures) gestures += "\n    " + made.Described();
      ADD_FAILURE() << Reproduction(run, quick) << text << "\n  the gestures, as recorded:" << gestures;
    }
  }

  Object _frames;
  std::map<std::string, Board, std::less<>> _boards;
  const Plan* _run = nullptr;
  int _frame = 0;
  // The run listened to, and whether its gestures are judged.
  Played* _played = nullptr;
  bool _isJudging = false;
  int _pressesRead = 0;
  // The gesture being pressed, the one whose release is being read, and the one taken in its turn last in this frame.
  std::optional<std::size_t> _pressing;
  std::optional<std::size_t> _releasing;
  std::optional<std::size_t> _taking;
  int _lastTake = -1;
  // The tile that the gesture being read would answer a booster's choice with.
  std::optional<OffsetCoord> _answer;
  // Gestures behind a booster, until they are taken; moves made, until they land or are refused.
  std::deque<std::size_t> _awaitingTake;
  std::deque<std::size_t> _openMoves;
  // A drag refused once in this frame, which owes another refusal.
  std::optional<std::pair<std::size_t, int>> _secondRefusal;
  std::map<OffsetCoord, std::uint64_t> _held;
  bool _isAheadOfPass = false;
  bool _isShifting = false;
  bool _isSplitting = false;
  // A booster, or a booster or a purchase, has been tapped since the board was last at rest, so it may be waiting for
  // its turn.
  bool _mayBoosterWait = false;
  bool _mayActionWait = false;
};

TEST_F(OverlappingMovesSoak, TakeWhatIsTouchedAsDrawn) {
  const int runsPerLevel = FromEnvironment("HEXFOLD_OVERLAP_RUNS", 2);
  const auto firstSeed = static_cast<std::uint64_t>(FromEnvironment("HEXFOLD_OVERLAP_SEED", 1));
  const char* only = std::getenv("HEXFOLD_OVERLAP_LEVEL");
  LaunchLevels();
  Figures total;
  for (const SoakLevel& level : kLevels) {
    if (only != nullptr && level.Name != std::string_view(only)) continue;
    SCOPED_TRACE(level.Name);
    Figures figures;
    for (int i = 0; i < runsPerLevel; ++i) PlayRun(level, firstSeed + i, figures);
    Report(level.Name, figures);
    total += figures;
  }
  Report("overlapping actions", total);
  EXPECT_GE(3 * total.Waited, 2 * total.Played) << "fewer than two runs in three had an action waiting on another";
  EXPECT_GE(4 * total.BoosterWaited, total.Played)
      << "fewer than one run in four had a gesture on the board made behind a booster";
}

}  // namespace
}  // namespace hexfold
