// What the player does with actions made close together ends as the same actions made one after the other, in the
// order made.
//
// A run starts from a random position, with coins and boosters that differ from run to run, makes 2 to 4 actions with 0
// to 72 frames between them, and settles. An action is a move (a drag, or a tap on the cell and one on its target), a
// booster (its button, and a tap on its target when it takes one) or a tap on a tile for sale. Every gesture is noted
// before the game reads it, and what the game read it as is noted from its signals and events.
//
// The oracle is what the player did, not what the game took. The same round starts again from the same position with
// the same random numbers, and every gesture is made again in the order made, each once the board has settled after
// the one before: a gesture that the game read as a move is made as that move, from its tile to its target, and any
// other as the same taps on the same tiles. Only two kinds of gesture may be let go, and they are not made again: one
// pressed or released under the board's input lock, and one on a cell whose move is under way, which the game read as
// nothing. A gesture that the game lost otherwise takes effect one after the other, and the runs then differ. Both runs
// must take the same moves, boosters and purchases in the same order, and end with the same cells, score, coins,
// boosters and tiles.
//
// On levels with gravity, a move made while a pass waits lands before the pass, so a move made during a pass's wait in
// the first run is made during that pass's wait in the second. Where a pass still begins after other moves in one run
// than in the other, it has shifted the cells under the actions after it, and both runs are held only to what each
// move is owed. On levels with a pass after every move, where the cells end is not compared either.
//
// A run proves something only when one of its actions was made while the board was still busy with an earlier one,
// and quick play with boosters only when a gesture on the board was made while a booster waited for its turn. So the
// test also fails when fewer than two runs in three have the one, or fewer than one in four the other.
//
// Besides its own levels, it plays shipped ones with their shapes, tiles for sale and mechanics, but with refills that
// never merge, goals out of reach and a clock that does not run out.
//
// HEXFOLD_OVERLAP_RUNS=N plays N runs on each level, HEXFOLD_OVERLAP_SEED=S starts from seed S, and
// HEXFOLD_OVERLAP_LEVEL=name plays that level alone: scripts/soak overlap gives the long run.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <ranges>
#include <set>
#include <variant>

#include "board/input/hex_input_controller.hpp"
#include "engine/base/random.hpp"
#include "engine/platform/content_folders.hpp"
#include "foundation/values/boosters.hpp"
#include "mechanics/boosters/booster_executor.hpp"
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
// Far beyond what a run scores or merges, and a clock that outlasts it.
constexpr int kGoalFactor = 1000;
constexpr int kLongClockSeconds = 36000;

struct SoakLevel {
  const char* Name;
  // Onto the level: the soak's own are the trial level, the others are shipped.
  const char* Patch = "{}";
  bool IsShipped = false;
  // Moves per gravity pass; 0 without gravity.
  int PassEvery = 0;
  // The six tiles round 2,2 turn clockwise.
  bool HasRing = false;
  // The position puts promoters, rank upgraders and blockers on some of its tiles.
  bool HasPromoters = false;
  bool HasUpgraders = false;
  bool HasBlockers = false;
};

// Every spawn of these comes at a turn, or is placed by the position, and never by chance over time. The shipped ones
// are those whose mechanics are all of that kind, once what they would place at random at the start is left out.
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
    {.Name = "soak_gravity_every_second",
     .Patch = R"({"gravityConfig": {"frequencyTurns": 2, "direction": 1}})",
     .PassEvery = 2},
    {.Name = "soak_gravity_every_move",
     .Patch = R"({"gravityConfig": {"frequencyTurns": 1, "direction": 4}})",
     .PassEvery = 1},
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
    {.Name = "soak_everything_falling",
     .Patch = R"({"multiplierConfigs": [{"scopeMode": "SingleMerge", "spawnModes": ["PresetAtStart"],
         "presetEntries": [{"multiplierValue": 4, "targetCell": [2, 2], "isMultiUse": true}]}],
         "promoterConfig": {"spawnModes": ["StreakBased"], "frequencyTurns": 3, "spawnProbability": 1},
         "blockerConfig": {"spawnModes": ["StreakBased"], "frequencyTurns": 2, "spawnProbability": 1},
         "gravityConfig": {"frequencyTurns": 1, "direction": 2}})",
     .PassEvery = 1,
     .HasRing = true,
     .HasPromoters = true,
     .HasBlockers = true},
    {.Name = "room_to_let", .IsShipped = true},
    {.Name = "toll_bridge", .IsShipped = true},
    {.Name = "tight_quarters", .IsShipped = true},
    {.Name = "against_the_clock", .IsShipped = true},
    {.Name = "rush_hour", .IsShipped = true},
    {.Name = "whirlpool", .IsShipped = true},
    {.Name = "fortress", .IsShipped = true},
    {.Name = "grand_finale", .IsShipped = true},
    {.Name = "black_diamond", .IsShipped = true, .PassEvery = 2},
    {.Name = "rocket_launch", .IsShipped = true, .PassEvery = 3},
    {.Name = "downhill", .IsShipped = true, .PassEvery = 3},
    {.Name = "honeycomb", .IsShipped = true},
};

std::string KeyOf(OffsetCoord tile) { return Format("{0},{1}", tile.Col, tile.Row); }

bool IsSame(const playtest::BoardMove& left, const playtest::BoardMove& right) {
  return left.From == right.From && left.To == right.To;
}

// The shipped level as the content has it.
Json ReadShipped(std::string_view name) {
  for (const std::filesystem::path& folder : FindContentFolders()) {
    if (std::ifstream file(folder / "levels" / Format("{0}.json", name)); file) return Json::parse(file);
  }
  throw std::runtime_error(Format("no shipped level {0}", name));
}

// What is laid over a shipped level: refills that never merge, one at a time; goals far away; a clock that does not run
// out; and nothing placed at random as the round starts, which `play` would place anew before each run.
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
    Json configs = level[mechanic];
    for (Json& config : configs.is_array() ? configs : Json::array({configs})) {
      if (config.contains("spawnModes")) std::erase(config["spawnModes"].get_ref<Json::array_t&>(), "RandomAtStart");
      if (!configs.is_array()) configs = config;
    }
    patch[mechanic] = configs;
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
};

// A move, made by a drag or by a tap on the cell and then one on its target.
struct Move {
  playtest::BoardMove Tiles;
  bool IsDrag = false;
};

// A booster's button, and then a tap on its target when it takes one.
struct BoosterTap {
  BoosterType Type{};
  std::optional<OffsetCoord> Target;
};

// A tap on a tile for sale.
struct Purchase {
  OffsetCoord Tile;
};

using Action = std::variant<Move, BoosterTap, Purchase>;

template <class... Ways>
struct Overloaded : Ways... {
  using Ways::operator()...;
};

// As playtest's commands.
std::string ScriptOf(const Action& action) {
  return std::visit(
      Overloaded{[](const Move& move) {
                   const auto [from, to] = move.Tiles;
                   return move.IsDrag ? Format("drag {0} {1} {2} {3}", from.Col, from.Row, to.Col, to.Row)
                                      : Format("tap {0} {1}; tap {2} {3}", from.Col, from.Row, to.Col, to.Row);
                 },
                 [](const BoosterTap& booster) {
                   std::string script = Format("tap {0}", booster.Type);
                   if (booster.Target) {
                     script += Format("; tap {0} {1}", booster.Target->Col, booster.Target->Row);
                   }
                   return script;
                 },
                 [](const Purchase& purchase) { return Format("tap {0} {1}", purchase.Tile.Col, purchase.Tile.Row); }},
      action);
}

bool NeedsTarget(BoosterType type) {
  return type == BoosterType::RemoveOne || type == BoosterType::RemoveAllOfType || type == BoosterType::UpgradeSelected;
}

struct TimedAction {
  // After the action before it has been made.
  int Frames = 0;
  Action What;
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
  std::vector<TimedAction> Actions;

  std::string Holdings() const {
    std::string commands = Format("set Coins {0}", Coins);
    for (const auto& [type, count] : Boosters) commands += Format("; set {0} {1}", type, count);
    return commands;
  }

  // HEXFOLD_OVERLAP_LEVEL=name HEXFOLD_OVERLAP_SEED=seed HEXFOLD_OVERLAP_RUNS=1 plays it again.
  std::string Reproduction() const {
    std::string text = Format("level {0}, seed {1}: {2}; cells{3}", Level->Name, Seed, Holdings(), Cells);
    for (const OffsetCoord tile : Promoters) text += Format("; promoter on {0}", KeyOf(tile));
    for (const OffsetCoord tile : Upgraders) text += Format("; rank upgrader on {0}", KeyOf(tile));
    for (const TimedAction& action : Actions) {
      if (&action != &Actions.front()) text += Format("; {0} frames", action.Frames);
      text += "; " + ScriptOf(action.What);
    }
    return text + "; settle";
  }
};

// What the board was still doing for the actions before when an action was made.
enum class Phase { Walk, Work, Waiting, RingWait, PassWait, Rest };
// Work is a merge check, a refill's drop, a split, a slide, a removal, or the fading of merged cells.
constexpr const char* kPhaseNames[] = {"a walk",        "a merge check or other work", "an action's wait for its turn",
                                       "a ring's wait", "a gravity pass's wait",       "nothing"};

Phase PhaseNow() {
  const board::SettleState& settle = playtest::RoundService<board::FieldComponent>().Settle();
  using Waiter = board::SettleState::Waiter;
  if (settle.IsCellWalking()) return Phase::Walk;
  if (!settle.IsReadyFor(Waiter::Settled)) return Phase::Work;
  if (settle.IsReadyFor(Waiter::Check)) return Phase::Rest;
  return settle.IsReadyFor(Waiter::Move) && !settle.IsReadyFor(Waiter::Action) ? Phase::PassWait : Phase::Waiting;
}

struct Landing {
  playtest::BoardMove Move;
  // The number of the cell that moved.
  int Number = 0;
  // Unknown until the move's own check has begun.
  std::optional<bool> HasMerged;
};

// What the game read a gesture as. A pick-up that the board lets go changes only how the selection looks: the input
// still pairs the next tap with it, and the move is of the cell on the tile in its turn.
enum class Read { Unread, Nothing, Move, Selection, PickUpLetGo, Purchase, Answer, Booster };

// Why the game let a gesture go, if it did.
enum class LetGo { No, UnderLock, OnMovingCell };

// A gesture of the player, noted before the game reads it: a press on a tile and its release, or a tap on a booster.
struct Gesture {
  // As playtest's commands.
  std::string Script;
  std::optional<BoosterType> Booster;
  OffsetCoord Pressed;
  OffsetCoord Released;
  bool IsDrag = false;
  bool IsReleased = false;
  // Pressed on the tile that a move under way sets off from or goes to, or on a cell shown elsewhere.
  bool IsOnMovingCell = false;
  bool IsUnderLock = false;
  // Made on the board while a booster waited for its turn.
  bool IsWhileBoosterWaits = false;
  // Released while a booster waited or its choice was open: then it is read in its turn, or as an answer, on the board
  // that the actions before have left, and a cell under way as it was made does not count.
  bool MayAnswer = false;
  Read As = Read::Unread;
  std::string What;
  // A move is made again as the game read it, from its tile to its target, however taps on those tiles would read on
  // the board of the other run; with what the board was doing for the actions before as it was raised.
  std::optional<playtest::BoardMove> Move;
  Phase During = Phase::Rest;

  bool IsOnBoard() const { return !Booster.has_value(); }
  LetGo Let() const {
    if (IsUnderLock) return LetGo::UnderLock;
    const bool isNothing = As == Read::Unread || As == Read::Nothing || As == Read::PickUpLetGo;
    return IsOnMovingCell && !MayAnswer && isNothing ? LetGo::OnMovingCell : LetGo::No;
  }
  std::string Described() const {
    if (IsUnderLock) return Script + " (let go: under the input lock)";
    const std::string what = As == Read::Unread ? "nothing" : What;
    return Format("{0} ({1}{2})", Script, what,
                  Let() == LetGo::OnMovingCell ? ", on a cell whose move was under way" : "");
  }
};

// What one run did and ended with.
struct Played {
  // The actions that took effect, in the order in which they did.
  std::vector<std::string> Taken;
  std::vector<Landing> Landings;
  // The refills that moves were given; a removal that empties the board asks for one too.
  int MoveRefills = 0;
  // For each gravity pass, how many moves had landed when it began.
  std::vector<int> PassesAfter;
  // The landings, gravity passes and ring turns, in the order in which they came: L, P and R.
  std::string Order;
  // For each action, what the board was doing when it was made.
  std::vector<Phase> Made;
  // Every gesture in the order made, and what the game read it as.
  std::vector<Gesture> Gestures;
  // What the game read that matched no gesture.
  std::vector<std::string> Unmatched;
  Outcome Result;
};

// A pass that began after other moves in one run than in the other has shifted the cells under the actions after it. On
// a level with gravity, a pass may also come before a ring's turn in one run and after it in the other, since it does
// not wait for the ring's lead-in, and a move that waits for the ring holds it back.
bool IsShiftedByAPass(const SoakLevel& level, const Played& quick, const Played& inTurn) {
  return quick.PassesAfter != inTurn.PassesAfter || (level.PassEvery > 0 && quick.Order != inTurn.Order);
}

bool HasWaited(const Played& played) {
  return std::ranges::any_of(played.Made | std::views::drop(1), [](Phase phase) { return phase != Phase::Rest; });
}

// What each move is owed on a level with gravity, whenever it lands: a refill when it merges nothing, and a pass for
// every so many moves.
std::string Debts(const Played& played, int passEvery, const char* run) {
  const auto unmerged =
      std::ranges::count_if(played.Landings, [](const Landing& landing) { return landing.HasMerged == false; });
  std::string text;
  if (played.MoveRefills != unmerged) {
    text += Format("\n  {0}: {1} moves merged nothing, and {2} refills came", run, unmerged, played.MoveRefills);
  }
  const int owed = static_cast<int>(played.Landings.size()) / passEvery;
  const int passes = static_cast<int>(played.PassesAfter.size());
  if (passes != owed) text += Format("\n  {0}: {1} passes, where {2} are owed", run, passes, owed);
  return text;
}

// Counted for the comparison; what the moves, boosters and purchases did is in `Played::Taken`.
constexpr std::string_view kCounted[] = {"SpawnNextCells", "CellMatched", "ChainComplete"};

class OverlappingMovesSoak : public TilesTest {
 protected:
  static int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoi(value) : otherwise;
  }

  void LaunchLevels() {
    Json catalogue = Json::parse(R"({"levelGeometry": "trial_layout", "segmentSets": [{"levels": ["trial"]}]})");
    for (const SoakLevel& level : kLevels) {
      if (level.IsShipped) {
        const Json shipped = ReadShipped(level.Name);
        Overlay(Format("levels/{0}.json", level.Name), ShippedPatch(shipped).dump());
        _boards[level.Name].ForSale = TilesForSale(shipped);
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
      }
      catalogue["segmentSets"][0]["levels"].push_back(level.Name);
    }
    Overlay("settings/LevelsData.json", catalogue.dump());
    Overlay("settings/BoosterInventoryConfigSet.json", kBoosterPrices);
    Launch();
    // Each action reads what the board was doing at the start of the frame in which its deciding input arrives.
    Driver().FrameStarting.Add(&_frames, [this] {
      if (!playtest::IsRoundOnScreen()) return;
      _phaseOfFrame = PhaseNow();
      if (_phaseOfFrame == Phase::Rest) _movesUnderWay.clear();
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

  // The moves that can be made on the position, and those of them that merge.
  struct Choices {
    std::vector<playtest::BoardMove> Moves;
    std::vector<playtest::BoardMove> Merging;
  };

  static Choices FindChoices() {
    Choices choices{.Moves = playtest::FindLegalMoves()};
    std::ranges::copy_if(choices.Moves, std::back_inserter(choices.Merging), [](const playtest::BoardMove& move) {
      return Field().Hints().SimulateMergeAt(move.From, move.To).has_value();
    });
    return choices;
  }

  // The first action is a move, so that the board is busy when the next comes: mostly the cascade when there is one,
  // and otherwise a merge now and then.
  static Move ChooseFirstMove(const Plan& run, const Choices& choices, Random& random) {
    const bool canCascade = run.Cascade && std::ranges::any_of(choices.Moves, [&run](const playtest::BoardMove& move) {
                              return IsSame(move, *run.Cascade);
                            });
    if (canCascade && random.Range(0, 4) > 0) return {*run.Cascade, random.Range(0, 2) == 0};
    const bool merges = !choices.Merging.empty() && random.Range(0, 3) > 0;
    return {random.Pick(merges ? choices.Merging : choices.Moves), random.Range(0, 2) == 0};
  }

  // Moves from other cells to other tiles than the moves before, which would only be refused; none when there is none.
  static std::optional<Move> ChooseLaterMove(const Plan& run, const Choices& choices, Random& random) {
    const auto isApart = [&run](const playtest::BoardMove& move) {
      return std::ranges::none_of(run.Actions, [&move](const TimedAction& action) {
        const auto* made = std::get_if<Move>(&action.What);
        return made != nullptr && (made->Tiles.From == move.From || made->Tiles.To == move.To);
      });
    };
    std::vector<playtest::BoardMove> apart;
    std::ranges::copy_if(random.Range(0, 2) == 0 ? choices.Merging : choices.Moves, std::back_inserter(apart), isApart);
    if (apart.empty()) std::ranges::copy_if(choices.Moves, std::back_inserter(apart), isApart);
    if (apart.empty()) return std::nullopt;
    return Move{random.Pick(apart), random.Range(0, 2) == 0};
  }

  // Any booster; a target is a cell that no move before has taken away.
  static BoosterTap ChooseBooster(const Plan& run, Random& random) {
    BoosterTap booster{.Type = static_cast<BoosterType>(random.Pick(Enumerators(BoosterType{})).Value)};
    if (!NeedsTarget(booster.Type)) return booster;
    std::vector<OffsetCoord> targets;
    std::ranges::copy_if(run.Occupied, std::back_inserter(targets), [&run](OffsetCoord tile) {
      return std::ranges::none_of(run.Actions, [tile](const TimedAction& action) {
        const auto* made = std::get_if<Move>(&action.What);
        return made != nullptr && made->Tiles.From == tile;
      });
    });
    if (targets.empty()) return {BoosterType::Undo};
    booster.Target = random.Pick(targets);
    return booster;
  }

  // Two in five of the later actions are moves, as many boosters, and the rest purchases. Mostly they come within a
  // walk, a cascade's pause or a refill's drop; now and then as late as a split or a ring's turn.
  static bool ChooseActions(Plan& run, Random& random) {
    const Choices choices = FindChoices();
    if (choices.Moves.empty()) return false;
    run.Actions.push_back({0, ChooseFirstMove(run, choices, random)});
    for (int count = random.Range(2, 5); std::ssize(run.Actions) < count;) {
      const int frames = random.Range(0, 4) > 0 ? random.Range(0, 21) : random.Range(21, 73);
      const int kind = random.Range(0, 10);
      std::optional<Action> action;
      if (kind < 4) action = ChooseLaterMove(run, choices, random);
      if (kind >= 8 && !run.Tiles->ForSale.empty()) action = Purchase{random.Pick(run.Tiles->ForSale)};
      if (!action) action = ChooseBooster(run, random);
      run.Actions.push_back({frames, *action});
    }
    return true;
  }

  // Makes the action, and gives what the board was doing for the actions before when it was made. On a board at rest
  // as the action begins, what its own first tap sets off, say a choice left open before, does not count.
  Phase Make(const Action& action) {
    const bool beganAtRest = PhaseNow() == Phase::Rest;
    const Phase made = MakeGestures(action);
    return beganAtRest ? Phase::Rest : made;
  }

  // Makes the action, and gives what the board was doing when its deciding input came: a drop's release, a pair's
  // second tap, the tap on a booster or on a tile for sale. Taps on the board wait for any lock to lift, as a player
  // would.
  Phase MakeGestures(const Action& action) {
    AwaitUnlocked(playtest::RoundService<board::HexInputController2D>());
    if (const auto* move = std::get_if<Move>(&action)) {
      if (move->IsDrag) {
        Press(move->Tiles.From, {move->Tiles.To});
      } else {
        Press(move->Tiles.From);
        Press(move->Tiles.To);
      }
      return _phaseOfFrame;
    }
    if (const auto* purchase = std::get_if<Purchase>(&action)) {
      Press(purchase->Tile);
      return _phaseOfFrame;
    }
    const auto& booster = std::get<BoosterTap>(action);
    TapBooster(booster.Type);
    const Phase made = _phaseOfFrame;
    if (booster.Target) Press(*booster.Target);
    return made;
  }

  // Notes the tap on the booster's button before making it. A booster tapped on a board at rest has its turn at once,
  // so if nothing has come of it by then, the game read it as nothing: a booster of another kind during a choice.
  void TapBooster(BoosterType type) {
    Note({.Script = Format("tap {0}", type), .Booster = type});
    playtest::TapNode(Driver(), Format("{0}", type));
    if (_gestures == nullptr || PhaseNow() != Phase::Rest) return;
    if (Gesture& gesture = _gestures->back(); gesture.As == Read::Unread) {
      gesture.As = Read::Nothing;
      gesture.What = "nothing";
    }
  }

  // A tap, or with `dragTo` a drag, as playtest makes them, noted before the game reads it. A lock lets go of a press
  // made under it, and of one under way when it comes: the input reads the pointer before the frame's work runs, so
  // the lock as the frame begins is the lock that the input sees.
  void Press(OffsetCoord tile, std::optional<OffsetCoord> dragTo = std::nullopt) {
    constexpr int kDragFrames = 4;
    auto& input = playtest::RoundService<board::HexInputController2D>();
    const Vec2 start = playtest::ScreenPointOf(tile);
    const Vec2 end = playtest::ScreenPointOf(dragTo.value_or(tile));
    const OffsetCoord at = dragTo.value_or(tile);
    Gesture made{.Script = dragTo ? Format("drag {0} {1} {2} {3}", tile.Col, tile.Row, at.Col, at.Row)
                                  : Format("tap {0} {1}", tile.Col, tile.Row),
                 .Pressed = tile,
                 .Released = at,
                 .IsDrag = dragTo.has_value()};
    made.IsOnMovingCell = IsMovingCellOn(tile);
    Note(std::move(made));
    const std::size_t index = _gestures != nullptr ? _gestures->size() - 1 : 0;
    const int pressesBefore = _pressesRead;
    bool isLocked = false;
    {
      const Subscription lock = Bus().Subscribe(CustomEventType::LockInput, [&isLocked] { isLocked = true; });
      Driver().Finger(PointerAction::Press, start);
      Driver().Step();
      isLocked |= _pressesRead == pressesBefore;
      for (int frame = 1; dragTo && frame <= kDragFrames; ++frame) {
        Driver().Finger(PointerAction::Move, Lerp(start, end, static_cast<float>(frame) / kDragFrames));
        Driver().Step();
      }
    }
    isLocked |= input.IsBlocked();
    if (_gestures != nullptr) {
      Gesture& gesture = (*_gestures)[index];
      gesture.IsUnderLock = isLocked;
      gesture.IsReleased = true;
      gesture.IsWhileBoosterWaits = IsBoosterWaiting();
      gesture.MayAnswer = gesture.IsWhileBoosterWaits || input.IsBoosterSelectionMode();
    }
    Driver().Finger(PointerAction::Release, end);
    Driver().Step();
  }

  // The tile is where a move under way sets off from or goes to, or its cell is shown elsewhere or not at all: it
  // walks, or it is half of a split that has not flown out yet.
  bool IsMovingCellOn(OffsetCoord tile) const {
    if (std::ranges::any_of(_movesUnderWay,
                            [tile](const playtest::BoardMove& move) { return move.From == tile || move.To == tile; })) {
      return true;
    }
    const ICellEntity* cell = Field().Model().CellAt(tile);
    if (cell == nullptr) return false;
    const Node& view = cell->Entity();
    const float step = glm::distance(Field().CoordToWorldPosition({0, 0}), Field().CoordToWorldPosition({0, 1}));
    return !view.IsActiveInHierarchy() ||
           glm::distance(view.WorldPosition(), Field().CoordToWorldPosition(tile)) > 0.01F * step;
  }

  // A booster tapped while the board was busy waits for its turn until something comes of it.
  bool IsBoosterWaiting() const {
    return PhaseNow() != Phase::Rest && std::ranges::any_of(*_gestures, [](const Gesture& gesture) {
             return !gesture.IsOnBoard() && gesture.As == Read::Unread;
           });
  }

  // Notes what the game reads each gesture as, from the input's signals and the bus. The game reads gestures in the
  // order made: at once, or in their turns when they waited behind a booster. So what it reads is the first gesture not
  // yet read that it can be, and those before it were read as nothing: a deselection, say, or a target that the choice
  // turned away.
  class Recorder {
   public:
    Recorder(OverlappingMovesSoak& soak, Played& played)
        : _soak(soak),
          _played(played),
          // Only the board's selection of a cell sends it.
          _selected(Bus().Subscribe(CustomEventType::SelectCell, [this] { ++_selections; })),
          _started(Bus().Subscribe<BoosterSelectionStartedEvent>(
              CustomEventType::BoosterSelectionStarted,
              [this](const BoosterSelectionStartedEvent& started) {
                _choice = started.Type;
                ReadBooster(started.Type, Format("{0}: its choice opened", started.Type));
              })),
          // A booster that acts at once is used in its turn; one that takes a target, by the answer to its choice.
          _used(Bus().Subscribe<BoosterUsedEvent>(CustomEventType::BoosterUsed,
                                                  [this](const BoosterUsedEvent& use) {
                                                    const std::string what = Format("{0} used", use.Type);
                                                    if (!NeedsTarget(use.Type)) {
                                                      ReadBooster(use.Type, what);
                                                      return;
                                                    }
                                                    _choice.reset();
                                                    ReadBoard([](const Gesture&) { return true; }, Read::Answer, what);
                                                  })),
          _landed(Bus().Subscribe<MovePerformedEvent>(CustomEventType::MovePerformed,
                                                      [&soak](const MovePerformedEvent& move) {
                                                        auto& underWay = soak._movesUnderWay;
                                                        const auto landed = std::ranges::find_if(
                                                            underWay, [&move](const playtest::BoardMove& made) {
                                                              return made.From == move.From && made.To == move.To;
                                                            });
                                                        if (landed != underWay.end()) underWay.erase(landed);
                                                      })),
          // By a second tap on its booster, or by an answer that cannot be paid for.
          _cancelled(Bus().Subscribe(CustomEventType::BoosterSelectionCancelled, [this] {
            if (!_choice) return;
            const BoosterType type = *std::exchange(_choice, std::nullopt);
            const std::string what = Format("{0}: its choice ended unpaid", type);
            const auto ends = [type](const Gesture& made) { return made.IsOnBoard() || made.Booster == type; };
            if (ReadFirst(ends, Read::Answer, what) == nullptr) _played.Unmatched.push_back(what);
          })) {
      auto& input = playtest::RoundService<board::HexInputController2D>();
      soak._gestures = &played.Gestures;
      soak._movesUnderWay.clear();
      input.OnAnyPress.Add(&_listener, [&soak] { ++soak._pressesRead; });
      input.OnPairSelected.Add(&_listener, [this](HexCollider& from, HexCollider& to) { NoteMove(from, to, false); });
      input.OnDrop.Add(
          &_listener, [this](HexCollider& from, HexCollider& to, std::uint64_t /*cell*/) { NoteMove(from, to, true); });
      input.OnSelect.Add(&_listener, [this](HexCollider& tile) { NoteSelect(TileOf(tile)); });
      playtest::RoundService<mechanics::IBoosterExecutor>().Refused.Add(
          &_listener, [this](BoosterType type, mechanics::BoosterRefusal refusal) {
            ReadBooster(type, Format(refusal == mechanics::BoosterRefusal::Unusable ? "{0} refused: of no use now"
                                                                                    : "{0} refused: too dear",
                                     type));
          });
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder() {
      _soak._gestures = nullptr;
      for (Gesture& gesture : _played.Gestures) {
        if (gesture.As == Read::Unread) gesture.What = "nothing";
      }
    }

   private:
    void NoteMove(const HexCollider& fromCollider, const HexCollider& toCollider, bool isDrag) {
      const playtest::BoardMove move{TileOf(fromCollider), TileOf(toCollider)};
      const auto fits = [&move, isDrag](const Gesture& made) {
        return made.IsDrag == isDrag && made.Released == move.To && (!isDrag || made.Pressed == move.From);
      };
      const std::string what =
          Format(isDrag ? "a drop from {0} to {1}" : "a pair from {0} to {1}", KeyOf(move.From), KeyOf(move.To));
      if (Gesture* gesture = ReadBoard(fits, Read::Move, what)) {
        gesture->Move = move;
        gesture->During = _soak._phaseOfFrame;
      }
      _soak._movesUnderWay.push_back(move);
    }

    // The input selects any tile tapped; the board picks up only a cell that it may move, and buys a tile for sale.
    void NoteSelect(OffsetCoord tile) {
      const bool isPickedUp = std::exchange(_selectionsSeen, _selections) != _selections;
      const auto isTap = [tile](const Gesture& made) { return !made.IsDrag && made.Released == tile; };
      if (!Field().Model().CellsEmpty.Contains(tile)) {
        ReadBoard(isTap, Read::Purchase, Format("a purchase of {0}", KeyOf(tile)));
      } else if (Field().Model().CellAt(tile) == nullptr) {
        ReadBoard(isTap, Read::Nothing, Format("nothing: {0} is empty", KeyOf(tile)));
      } else if (isPickedUp) {
        ReadBoard(isTap, Read::Selection, Format("a selection of {0}", KeyOf(tile)));
      } else {
        ReadBoard(isTap, Read::PickUpLetGo, Format("a pick-up of {0} let go", KeyOf(tile)));
      }
    }

    void ReadBooster(BoosterType type, const std::string& what) {
      if (ReadFirst([type](const Gesture& made) { return made.Booster == type; }, Read::Booster, what) == nullptr) {
        _played.Unmatched.push_back(what);
      }
    }

    template <class Fits>
    Gesture* ReadBoard(const Fits& fits, Read as, const std::string& what) {
      Gesture* gesture = ReadFirst([&fits](const Gesture& made) { return made.IsOnBoard() && fits(made); }, as, what);
      if (gesture == nullptr) _played.Unmatched.push_back(what);
      return gesture;
    }

    template <class Fits>
    Gesture* ReadFirst(const Fits& fits, Read as, const std::string& what) {
      const auto isOpen = [](const Gesture& made) {
        return made.As == Read::Unread && !made.IsUnderLock && (made.IsReleased || !made.IsOnBoard());
      };
      const auto found =
          std::ranges::find_if(_played.Gestures, [&](const Gesture& made) { return isOpen(made) && fits(made); });
      if (found == _played.Gestures.end()) return nullptr;
      for (Gesture& before : std::ranges::subrange(_played.Gestures.begin(), found)) {
        if (!isOpen(before)) continue;
        before.As = Read::Nothing;
        before.What = "nothing";
      }
      found->As = as;
      found->What = what;
      return &*found;
    }

    static OffsetCoord TileOf(const HexCollider& collider) {
      return Ref<ICellEntity>(collider.GetNode().FindInParents<ICellEntity>())->Coord();
    }

    OverlappingMovesSoak& _soak;
    Played& _played;
    int _selections = 0;
    int _selectionsSeen = 0;
    std::optional<BoosterType> _choice;
    Subscription _selected;
    Subscription _started;
    Subscription _used;
    Subscription _landed;
    Subscription _cancelled;
    Object _listener;
  };

  // Into the record of the run under way, if one is being recorded.
  void Note(Gesture gesture) {
    if (_gestures != nullptr) _gestures->push_back(std::move(gesture));
  }

  void AwaitUnlocked(const board::HexInputController2D& input) {
    constexpr int kMostLockedFrames = 600;
    for (int frame = 0; frame < kMostLockedFrames && input.IsBlocked(); ++frame) Driver().Step();
  }

  // Listens for what took effect, and when, during one run.
  class Tally {
   public:
    Tally(Played& played, playtest::Driver& driver)
        : _landed(Bus().Subscribe<MovePerformedEvent>(
              CustomEventType::MovePerformed,
              [&played](const MovePerformedEvent& move) {
                // An upgrader may have merged it away already.
                const ICellEntity* cell = Field().Model().CellAt(move.To);
                const int number = cell ? static_cast<int>(cell->Type()) : 0;
                played.Landings.push_back({{move.From, move.To}, number, {}});
                played.Order += 'L';
                played.Taken.push_back(Format("{0} from {1} to {2}", number, KeyOf(move.From), KeyOf(move.To)));
              })),
          // A move's own check runs as it lands: its first merge, or its chain's end without one.
          _matched(Bus().Subscribe<CellMatchedEvent>(CustomEventType::CellMatched,
                                                     [&played](const CellMatchedEvent& match) {
                                                       if (played.Landings.empty()) return;
                                                       Landing& last = played.Landings.back();
                                                       if (!last.HasMerged && match.CenterCoord == last.Move.To) {
                                                         last.HasMerged = true;
                                                       }
                                                     })),
          _completed(Bus().Subscribe(CustomEventType::ChainComplete, [&played] { EndWithoutMerge(played); })),
          _refilled(Bus().Subscribe(CustomEventType::SpawnNextCells,
                                    [this, &played] {
                                      if (_isRemoving) return;
                                      ++played.MoveRefills;
                                      EndWithoutMerge(played);
                                    })),
          // Cascades lock the input while they hold the board busy; a gravity pass locks it on a board at rest.
          _locked(Bus().Subscribe(CustomEventType::LockInput,
                                  [&played] {
                                    if (Field().Settle().IsReadyFor(board::SettleState::Waiter::Settled)) {
                                      played.PassesAfter.push_back(static_cast<int>(played.Landings.size()));
                                      played.Order += 'P';
                                    }
                                  })),
          // A removal asks for its refill before the booster is reported used.
          _removed(Bus().Subscribe<BoosterCellsRemovedEvent>(
              CustomEventType::BoosterCellsRemoved, [this](const BoosterCellsRemovedEvent&) { _isRemoving = true; })),
          _used(Bus().Subscribe<BoosterUsedEvent>(CustomEventType::BoosterUsed,
                                                  [this, &played](const BoosterUsedEvent& use) {
                                                    _isRemoving = false;
                                                    played.Taken.push_back(Format("{0} used", use.Type));
                                                  })),
          _bought(Bus().Subscribe<ExtraSlotPurchasedEvent>(
              CustomEventType::ExtraSlotPurchased, [&played](const ExtraSlotPurchasedEvent& purchase) {
                played.Taken.push_back(Format("{0} bought", KeyOf(purchase.Coord)));
              })) {
      driver.FrameStarting.Add(&_frames, [this, &played] {
        if (!playtest::IsRoundOnScreen()) return;
        const bool isRingDue = false;
        if (std::exchange(_wasRingDue, isRingDue) && !isRingDue) played.Order += 'R';
      });
    }

   private:
    static void EndWithoutMerge(Played& played) {
      if (!played.Landings.empty() && !played.Landings.back().HasMerged) played.Landings.back().HasMerged = false;
    }

    Subscription _landed;
    Subscription _matched;
    Subscription _completed;
    Subscription _refilled;
    Subscription _locked;
    Subscription _removed;
    Subscription _used;
    Subscription _bought;
    bool _isRemoving = false;
    // A ring's turn ends as it stops being due.
    Object _frames;
    bool _wasRingDue = false;
  };

  // Settles and reads the outcome, while the tally still listens for what the settle brings.
  Json Finish(Played& played) {
    Json state = Do("settle; state");
    played.Result = ReadOutcome(state, Events(), kCounted);
    return state;
  }

  // The board that one undo gives back, unless a window has come.
  void UndoOnce(Played& played, const Json& state) {
    if (state["window"].is_null()) played.Result.Undone = ReadBoard(Do("tap Undo; settle; state"));
  }

  // From the position that `Restart` has laid.
  Played PlayQuickly(const Plan& run) {
    Played played;
    Json state;
    {
      Tally tally(played, Driver());
      const Recorder recorder(*this, played);
      for (const TimedAction& action : run.Actions) {
        for (int frame = 0; frame < action.Frames; ++frame) Driver().Step();
        played.Made.push_back(Make(action.What));
      }
      state = Finish(played);
    }
    UndoOnce(played, state);
    return played;
  }

  // Raises what the input raised for the move. Its target may be a tile for sale.
  static void MakeAgain(const playtest::BoardMove& move, bool isDrag) {
    auto& input = playtest::RoundService<board::HexInputController2D>();
    HexCollider* from = HexCollider::At(Field().CoordToWorldPosition(move.From));
    HexCollider* to = HexCollider::At(Field().CoordToWorldPosition(move.To));
    ASSERT_TRUE(from != nullptr && to != nullptr) << "no tile under the move";
    if (isDrag) {
      const ICellEntity* moved = Field().Model().CellAt(move.From);
      const std::uint64_t cell = moved != nullptr ? moved->Id() : 0;
      input.OnDrag.Raise(*from, *to, cell);
      input.OnDrop.Raise(*from, *to, cell);
    } else {
      input.OnSelect.Raise(*from);
      input.OnPairSelected.Raise(*from, *to);
    }
  }

  // Lets the actions before end, but not a gravity pass that they are owed.
  void AwaitPassWait() {
    constexpr int kMostFrames = 600;
    for (int frame = 0; frame < kMostFrames && PhaseNow() != Phase::PassWait; ++frame) Driver().Step();
  }

  // The same gestures one after the other, each once the board has settled, but those that the game may let go: a
  // move as the game read it, and any other as the same taps. A move made while a gravity pass waited in the quick run
  // is made during that pass's wait.
  Played PlayInTurn(const Plan& run, const Played& quick) {
    Restart(run);
    Played played;
    Json state;
    {
      Tally tally(played, Driver());
      for (const Gesture& gesture : quick.Gestures) {
        if (gesture.Let() != LetGo::No) continue;
        if (gesture.Move && gesture.During == Phase::PassWait) {
          AwaitPassWait();
        } else {
          Do("settle");
        }
        if (gesture.Move) {
          MakeAgain(*gesture.Move, gesture.IsDrag);
        } else {
          Do(gesture.Script);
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
    int Shifted = 0;
    int Failed = 0;
    // The gestures that the game let go, by why.
    int UnderLock = 0;
    int OnMovingCell = 0;
    // The actions after the first of each run, by what the board was doing when they were made.
    std::array<int, std::size(kPhaseNames)> Made{};

    Figures& operator+=(const Figures& other) {
      Played += other.Played;
      Waited += other.Waited;
      BoosterWaited += other.BoosterWaited;
      Shifted += other.Shifted;
      Failed += other.Failed;
      UnderLock += other.UnderLock;
      OnMovingCell += other.OnMovingCell;
      for (std::size_t phase = 0; phase < Made.size(); ++phase) Made[phase] += other.Made[phase];
      return *this;
    }
  };

  // scripts/soak adds these lines up.
  static void Report(std::string_view what, const Figures& figures) {
    std::cout << Format(
        "{0}: {1} runs played, {2} with an action waiting on another, {3} shifted by a pass, {4} failed\n", what,
        figures.Played, figures.Waited, figures.Shifted, figures.Failed);
    std::string phases;
    for (std::size_t phase = 0; phase < figures.Made.size(); ++phase) {
      phases += Format("{0}{1} {2}", phase > 0 ? ", " : "", kPhaseNames[phase], figures.Made[phase]);
    }
    std::cout << Format("{0}: later actions were made during {1}\n", what, phases);
    std::cout << Format(
        "{0}: {1} runs with a gesture on the board made while a booster waited; gestures let go: {2} under the input "
        "lock, {3} on a cell whose move was under way\n",
        what, figures.BoosterWaited, figures.UnderLock, figures.OnMovingCell);
  }

  // Lists what differs, as a line for each, or nothing. Where a pass has shifted the cells under later actions, only
  // what each move is owed can match. On a level with a pass after every move, the order in which a pass, a ring's
  // turn and a waiting move come decides where cells end, so there only the actions taken and what each move is owed
  // are held to.
  static std::string Compare(const SoakLevel& level, const Played& quick, const Played& inTurn) {
    std::string text;
    if (!IsShiftedByAPass(level, quick, inTurn)) {
      if (quick.Taken != inTurn.Taken) {
        text += Format("\n  taken: {0} quick, {1} one after the other", Json(quick.Taken).dump(),
                       Json(inTurn.Taken).dump());
      }
      if (level.PassEvery != 1) text += Differences(quick.Result, inTurn.Result, "quick", "one after the other");
    }
    if (level.PassEvery > 0) {
      text += Debts(quick, level.PassEvery, "quick");
      text += Debts(inTurn, level.PassEvery, "one after the other");
    }
    return text;
  }

  void PlayRun(const SoakLevel& level, std::uint64_t seed, Figures& figures) {
    Plan run = ChoosePosition(level, BoardOf(level), seed);
    Restart(run);
    Random random(seed ^ 0x9e3779b97f4a7c15ULL);
    if (!ChooseActions(run, random)) return;
    ++figures.Played;

    const Played quick = PlayQuickly(run);
    const Played inTurn = PlayInTurn(run, quick);
    for (const Phase phase : quick.Made | std::views::drop(1)) ++figures.Made[static_cast<std::size_t>(phase)];
    if (HasWaited(quick)) ++figures.Waited;
    if (std::ranges::any_of(quick.Gestures, &Gesture::IsWhileBoosterWaits)) ++figures.BoosterWaited;
    for (const Gesture& gesture : quick.Gestures) {
      figures.UnderLock += gesture.Let() == LetGo::UnderLock ? 1 : 0;
      figures.OnMovingCell += gesture.Let() == LetGo::OnMovingCell ? 1 : 0;
    }
    if (IsShiftedByAPass(level, quick, inTurn)) ++figures.Shifted;
    if (const std::string differences = Compare(level, quick, inTurn); !differences.empty()) {
      ++figures.Failed;
      std::string read;
      for (const Gesture& gesture : quick.Gestures) read += (read.empty() ? "" : "; ") + gesture.Described();
      for (const std::string& what : quick.Unmatched) read += Format("; then {0}, on no gesture", what);
      ADD_FAILURE() << run.Reproduction() << "\n  as the game read it: " << read << differences;
    }
  }

  Object _frames;
  Phase _phaseOfFrame = Phase::Rest;
  std::map<std::string, Board, std::less<>> _boards;
  // The record of the run under way, while one is being recorded.
  std::vector<Gesture>* _gestures = nullptr;
  // Raised and not yet landed; a refused move counts until the board rests.
  std::vector<playtest::BoardMove> _movesUnderWay;
  int _pressesRead = 0;
};

TEST_F(OverlappingMovesSoak, EndAsTheSameGesturesOneAfterTheOther) {
  const int runsPerLevel = FromEnvironment("HEXFOLD_OVERLAP_RUNS", 4);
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
      << "fewer than one run in four had a gesture on the board made while a booster waited";
}

}  // namespace
}  // namespace hexfold
