// Two moves made close together end as the same two moves made one after the other.
//
// Each pair starts from a random position, makes its first move, lets a random number of frames pass, makes the
// second, and settles. Then the same round starts again from the same position with the same random numbers, and the
// moves that landed are made in the order in which they landed, each followed by a settle. Both must end alike.
//
// HEXFOLD_OVERLAP_PAIRS=N plays N pairs on each level, and HEXFOLD_OVERLAP_SEED=S starts from seed S: scripts/soak
// overlap gives the long run.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <map>
#include <ranges>

#include "engine/base/random.hpp"
#include "play/tiles/tiles_test.hpp"
#include "playtest/bot/board_moves.hpp"

namespace hexfold {
namespace {

// Refills never merge with what the moves make, so that where they land changes nothing else.
constexpr CellType kLeastRefill = CellType::T128;
constexpr int kSide = 5;

struct SoakLevel {
  const char* Name;
  const char* Patch;
  // Moves per gravity pass; 0 without gravity.
  int PassEvery = 0;
  // The six tiles round 2,2 turn clockwise.
  bool HasRing = false;
  // The position puts promoters, rank upgraders and blockers on some of its tiles.
  bool HasPromoters = false;
  bool HasUpgraders = false;
  bool HasBlockers = false;
};

// Every spawn of these comes at a turn, or is placed by the position, and never by chance over time.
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
};

std::string KeyOf(OffsetCoord tile) { return Format("{0},{1}", tile.Col, tile.Row); }

struct Gesture {
  playtest::BoardMove Move;
  bool IsDrag = false;

  std::string Script() const {
    const auto [from, to] = Move;
    return IsDrag ? Format("drag {0} {1} {2} {3}", from.Col, from.Row, to.Col, to.Row)
                  : Format("tap {0} {1}; tap {2} {3}", from.Col, from.Row, to.Col, to.Row);
  }
};

bool IsSame(const playtest::BoardMove& left, const playtest::BoardMove& right) {
  return left.From == right.From && left.To == right.To;
}

// Where a pair starts, and what it does.
struct Pair {
  const SoakLevel* Level = nullptr;
  std::uint64_t Seed = 0;
  // For the `cells` command.
  std::string Cells;
  std::vector<OffsetCoord> Promoters;
  std::vector<OffsetCoord> Upgraders;
  // The move that sets the cascade off, when the position has one.
  std::optional<playtest::BoardMove> Cascade;
  Gesture First;
  Gesture Second;
  int Frames = 0;

  // HEXFOLD_OVERLAP_LEVEL=name HEXFOLD_OVERLAP_SEED=seed HEXFOLD_OVERLAP_PAIRS=1 plays it again.
  std::string Reproduction() const {
    std::string text = Format("level {0}, seed {1}: cells{2}", Level->Name, Seed, Cells);
    for (const OffsetCoord tile : Promoters) text += Format("; promoter on {0}", KeyOf(tile));
    for (const OffsetCoord tile : Upgraders) text += Format("; rank upgrader on {0}", KeyOf(tile));
    return text + Format("; {0}; {1} frames; {2}; settle", First.Script(), Frames, Second.Script());
  }
};

// What the board was still doing for the first move when the second began.
enum class Phase { Walk, Work, Wait, Rest };
// Work is a merge check, a refill's drop, a split, a slide, or the fading of merged cells.
constexpr const char* kPhaseNames[] = {"a walk", "a merge check or other work", "a ring's or gravity's wait",
                                       "nothing"};

Phase PhaseNow() {
  const board::SettleState& settle = playtest::RoundService<board::FieldComponent>().Settle();
  if (settle.IsCellWalking()) return Phase::Walk;
  if (!settle.IsSettled()) return Phase::Work;
  return settle.IsBoardIdle() ? Phase::Rest : Phase::Wait;
}

struct Landing {
  playtest::BoardMove Move;
  // The number of the cell that moved.
  int Number = 0;
  // Unknown until the move's own check has begun.
  std::optional<bool> HasMerged;
};

// What a run ends with. Refills are compared by count, since where they land is theirs to choose.
struct Outcome {
  Phase SecondBegan = Phase::Rest;
  std::vector<Landing> Landings;
  int Score = 0;
  std::map<std::string, int> Cells;
  int Refills = 0;
  std::vector<std::string> Blockers;
  int SpawnRequests = 0;
  int ChainCompletes = 0;
  int Passes = 0;
  // The board that one undo gives back.
  std::map<std::string, int> UndoneCells;
  int UndoneRefills = 0;
  std::vector<std::string> UndoneBlockers;
  Json UndoneGoals;
};

// Splits the board of a `state` into the cells that the moves made or left, and a count of refills.
void ReadBoard(const Json& state, std::map<std::string, int>& cells, int& refills, std::vector<std::string>& blockers) {
  cells.clear();
  refills = 0;
  for (const auto& [tile, number] : state["cells"].items()) {
    if (number.get<int>() >= static_cast<int>(kLeastRefill)) {
      ++refills;
    } else {
      cells[tile] = number;
    }
  }
  blockers = state["blockers"];
  std::ranges::sort(blockers);
}

// Lists what differs, as a line for each, or nothing.
std::string Differences(const Outcome& together, const Outcome& inTurn, bool isShifted) {
  std::string text;
  const auto compare = [&text](const char* what, const auto& left, const auto& right) {
    if (left != right) {
      text += Format("\n  {0}: {1} overlapping, {2} one after the other", what, Json(left).dump(), Json(right).dump());
    }
  };
  if (!isShifted) {
    compare("score", together.Score, inTurn.Score);
    compare("cells", together.Cells, inTurn.Cells);
    compare("refills on the board", together.Refills, inTurn.Refills);
    compare("blockers", together.Blockers, inTurn.Blockers);
    compare("ChainComplete", together.ChainCompletes, inTurn.ChainCompletes);
    compare("cells after an undo", together.UndoneCells, inTurn.UndoneCells);
    compare("refills after an undo", together.UndoneRefills, inTurn.UndoneRefills);
    compare("blockers after an undo", together.UndoneBlockers, inTurn.UndoneBlockers);
    compare("goals after an undo", together.UndoneGoals, inTurn.UndoneGoals);
    compare("SpawnNextCells", together.SpawnRequests, inTurn.SpawnRequests);
    compare("gravity passes", together.Passes, inTurn.Passes);
  }
  return text;
}

// What each move is owed on a level with gravity, whenever it lands: a refill when it merges nothing, and a pass for
// every so many moves.
std::string Debts(const Outcome& outcome, int passEvery, const char* run) {
  const auto unmerged =
      std::ranges::count_if(outcome.Landings, [](const Landing& landing) { return landing.HasMerged == false; });
  std::string text;
  if (outcome.SpawnRequests != unmerged) {
    text += Format("\n  {0}: {1} moves merged nothing, and {2} refills came", run, unmerged, outcome.SpawnRequests);
  }
  const int passes = static_cast<int>(outcome.Landings.size()) / passEvery;
  if (outcome.Passes != passes) text += Format("\n  {0}: {1} passes, where {2} are owed", run, outcome.Passes, passes);
  return text;
}

class OverlappingMovesSoak : public TilesTest {
 protected:
  static int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoi(value) : otherwise;
  }

  void LaunchLevels() {
    Json catalogue = Json::parse(R"({"levelGeometry": "trial_layout", "segmentSets": [{"levels": ["trial"]}]})");
    for (const SoakLevel& level : kLevels) {
      Json patch = Json::parse(level.Patch);
      patch["spawner"] = Json::parse(R"({"type": "Fixed", "fixedItems": [128, 256, 512, 1024, 2048]})");
      if (level.HasRing) {
        patch["conveyors"] = Json::parse(R"([{"cells": [{"coord": [2, 1]}, {"coord": [3, 2]}, {"coord": [3, 3]},
                                                        {"coord": [2, 3]}, {"coord": [1, 3]}, {"coord": [1, 2]}]}])");
      }
      SetLevel(patch.dump(), level.Name);
      catalogue["segmentSets"][0]["levels"].push_back(level.Name);
    }
    Overlay("settings/LevelsData.json", catalogue.dump());
    Launch();
  }

  // A few small numbers, so that moves have room and merges are common. Every other position also lays a cascade: a
  // free tile between two 2s and two 8s, and a third 2 to move there.
  static Pair ChoosePosition(const SoakLevel& level, std::uint64_t seed) {
    // Each level has positions of its own.
    Random random(seed * std::size(kLevels) + static_cast<std::uint64_t>(&level - kLevels));
    Pair pair{.Level = &level, .Seed = seed};
    std::vector<OffsetCoord> tiles;
    for (int col = 0; col < kSide; ++col) {
      for (int row = 0; row < kSide; ++row) tiles.push_back({col, row});
    }
    random.Shuffle(tiles);
    std::map<OffsetCoord, int> numbers;
    const auto isFree = [&numbers](OffsetCoord tile) {
      return tile.Col >= 0 && tile.Col < kSide && tile.Row >= 0 && tile.Row < kSide && !numbers.contains(tile);
    };
    if (random.Range(0, 2) == 0) {
      const OffsetCoord center = tiles.back();
      std::vector<OffsetCoord> around;
      std::ranges::copy_if(board::NeighboursOf(center), std::back_inserter(around), isFree);
      if (around.size() >= 4) {
        random.Shuffle(around);
        for (int i = 0; i < 4; ++i) numbers[around[i]] = i < 2 ? 2 : 8;
        pair.Cascade = {OffsetCoord{}, center};
      }
    }
    constexpr int kNumbers[] = {2, 2, 2, 2, 8, 8, 8, 4, 16};
    const int count = random.Range(6, 12);
    std::erase(tiles, pair.Cascade ? pair.Cascade->To : OffsetCoord{-1, -1});
    std::vector<OffsetCoord> others;
    std::ranges::copy_if(tiles, std::back_inserter(others), isFree);
    for (const OffsetCoord tile : others | std::views::take(count - static_cast<int>(numbers.size()))) {
      numbers[tile] = random.Pick(kNumbers);
    }
    if (pair.Cascade) {
      pair.Cascade->From = others.back();
      numbers[others.back()] = 2;
    }
    std::vector<OffsetCoord> occupied;
    for (const auto& [tile, number] : numbers) {
      pair.Cells += Format(" {0}={1}", KeyOf(tile), number);
      occupied.push_back(tile);
    }
    if (level.HasBlockers) {
      for (int i = random.Range(1, 3); i > 0; --i) pair.Cells += Format(" {0}=B", KeyOf(others[others.size() - 1 - i]));
    }
    random.Shuffle(occupied);
    if (level.HasPromoters) pair.Promoters.assign(occupied.begin(), occupied.begin() + random.Range(1, 3));
    if (level.HasUpgraders) pair.Upgraders.assign(occupied.end() - random.Range(1, 3), occupied.end());
    return pair;
  }

  // Starts the pair's round again from its position, with the same random numbers.
  void Restart(const Pair& pair) {
    Do(Format("play {0}; cells{1}; set Undo 1", pair.Level->Name, pair.Cells));
    for (const OffsetCoord tile : pair.Promoters) Field().Promoters().PlacePromoter(tile);
    for (const OffsetCoord tile : pair.Upgraders) Field().RankUpgraders().PlaceRankUpgrader(tile, 1);
    Do("settle; events");
    GameplayRandom() = Random(pair.Seed);
  }

  // Two moves that can be made now, from different cells to different tiles. The first merges now and then.
  static bool ChooseMoves(Pair& pair, Random& random) {
    const std::vector<playtest::BoardMove> moves = playtest::FindLegalMoves();
    std::vector<playtest::BoardMove> merging;
    for (const playtest::BoardMove& move : moves) {
      if (Field().Hints().SimulateMergeAt(move.From, move.To)) merging.push_back(move);
    }
    const auto pick = [&random](const std::vector<playtest::BoardMove>& from) { return random.Pick(from); };
    if (moves.empty()) return false;
    const bool canCascade = pair.Cascade && std::ranges::any_of(moves, [&pair](const playtest::BoardMove& move) {
                              return IsSame(move, *pair.Cascade);
                            });
    if (canCascade && random.Range(0, 4) > 0) {
      pair.First = {*pair.Cascade, random.Range(0, 2) == 0};
    } else {
      pair.First = {!merging.empty() && random.Range(0, 3) > 0 ? pick(merging) : pick(moves), random.Range(0, 2) == 0};
    }
    const auto isApart = [&pair](const playtest::BoardMove& move) {
      return move.From != pair.First.Move.From && move.To != pair.First.Move.To;
    };
    std::vector<playtest::BoardMove> others;
    std::ranges::copy_if(random.Range(0, 2) == 0 ? merging : moves, std::back_inserter(others), isApart);
    if (others.empty()) std::ranges::copy_if(moves, std::back_inserter(others), isApart);
    if (others.empty()) return false;
    pair.Second = {pick(others), random.Range(0, 2) == 0};
    // Mostly within a walk, a cascade's pause or a refill's drop; now and then as late as a split or a ring's turn.
    pair.Frames = random.Range(0, 4) > 0 ? random.Range(0, 21) : random.Range(21, 73);
    return true;
  }

  void Make(const Gesture& gesture) {
    if (gesture.IsDrag) {
      playtest::DragTile(Driver(), gesture.Move.From, gesture.Move.To);
    } else {
      playtest::TapTile(Driver(), gesture.Move.From);
      playtest::TapTile(Driver(), gesture.Move.To);
    }
  }

  // Listens for the landings, the refills, the chains and the gravity passes of one run.
  class Tally {
   public:
    explicit Tally(Outcome& outcome)
        : _landed(Bus().Subscribe<MovePerformedEvent>(CustomEventType::MovePerformed,
                                                      [&outcome](const MovePerformedEvent& move) {
                                                        // An upgrader may have merged it away already.
                                                        const ICellEntity* cell = Field().Model().CellAt(move.To);
                                                        const int number = cell ? static_cast<int>(cell->Type()) : 0;
                                                        outcome.Landings.push_back({{move.From, move.To}, number, {}});
                                                      })),
          // A move's own check runs as it lands: its first merge, or its chain's end without one.
          _matched(Bus().Subscribe<CellMatchedEvent>(CustomEventType::CellMatched,
                                                     [&outcome](const CellMatchedEvent& match) {
                                                       if (outcome.Landings.empty()) return;
                                                       Landing& last = outcome.Landings.back();
                                                       if (!last.HasMerged && match.CenterCoord == last.Move.To) {
                                                         last.HasMerged = true;
                                                       }
                                                     })),
          _completed(Bus().Subscribe(CustomEventType::ChainComplete,
                                     [&outcome] {
                                       ++outcome.ChainCompletes;
                                       EndWithoutMerge(outcome);
                                     })),
          _refilled(Bus().Subscribe(CustomEventType::SpawnNextCells,
                                    [&outcome] {
                                      ++outcome.SpawnRequests;
                                      EndWithoutMerge(outcome);
                                    })),
          // Cascades lock the input while they hold the board busy; a gravity pass locks it on a board at rest.
          _locked(Bus().Subscribe(CustomEventType::LockInput, [&outcome] {
            if (Field().Settle().IsSettled()) ++outcome.Passes;
          })) {}

   private:
    static void EndWithoutMerge(Outcome& outcome) {
      if (!outcome.Landings.empty() && !outcome.Landings.back().HasMerged) outcome.Landings.back().HasMerged = false;
    }

    Subscription _landed;
    Subscription _matched;
    Subscription _completed;
    Subscription _refilled;
    Subscription _locked;
  };

  void Finish(Outcome& outcome) {
    const Json state = Do("settle; state");
    outcome.Score = state["score"];
    ReadBoard(state, outcome.Cells, outcome.Refills, outcome.Blockers);
  }

  void Undo(Outcome& outcome) {
    const Json state = Do("tap Undo; settle; state");
    ReadBoard(state, outcome.UndoneCells, outcome.UndoneRefills, outcome.UndoneBlockers);
    outcome.UndoneGoals = state["goals"];
  }

  // From the position that `Restart` has laid.
  Outcome PlayTogether(const Pair& pair) {
    Outcome outcome;
    {
      const Tally tally(outcome);
      Make(pair.First);
      for (int frame = 0; frame < pair.Frames; ++frame) Driver().Step();
      outcome.SecondBegan = PhaseNow();
      Make(pair.Second);
      Finish(outcome);
    }
    Undo(outcome);
    return outcome;
  }

  // The moves that landed, in the order in which they did, and then those that did not.
  Outcome PlayInTurn(const Pair& pair, const std::vector<Landing>& landings) {
    std::vector<Gesture> gestures;
    std::ranges::transform(landings, std::back_inserter(gestures), [&pair](const Landing& landing) {
      return IsSame(landing.Move, pair.First.Move) ? pair.First : pair.Second;
    });
    for (const Gesture& gesture : {pair.First, pair.Second}) {
      if (std::ranges::none_of(gestures, [&](const Gesture& made) { return IsSame(made.Move, gesture.Move); })) {
        gestures.push_back(gesture);
      }
    }
    Restart(pair);
    Outcome outcome;
    {
      const Tally tally(outcome);
      for (const Gesture& gesture : gestures) {
        Make(gesture);
        Do("settle");
      }
      Finish(outcome);
    }
    Undo(outcome);
    return outcome;
  }

  struct Figures {
    int Played = 0;
    int Compared = 0;
    int Skipped = 0;
    int Failed = 0;
    // Of the pairs compared.
    std::array<int, std::size(kPhaseNames)> SecondBegan{};

    Figures& operator+=(const Figures& other) {
      Played += other.Played;
      Compared += other.Compared;
      Skipped += other.Skipped;
      Failed += other.Failed;
      for (std::size_t phase = 0; phase < SecondBegan.size(); ++phase) SecondBegan[phase] += other.SecondBegan[phase];
      return *this;
    }
  };

  // scripts/soak adds these lines up.
  static void Report(std::string_view what, const Figures& figures) {
    std::cout << Format("{0}: {1} pairs played, {2} compared, {3} skipped, {4} failed\n", what, figures.Played,
                        figures.Compared, figures.Skipped, figures.Failed);
    std::string phases;
    for (std::size_t phase = 0; phase < figures.SecondBegan.size(); ++phase) {
      phases += Format("{0}{1} {2}", phase > 0 ? ", " : "", kPhaseNames[phase], figures.SecondBegan[phase]);
    }
    std::cout << Format("{0}: the second move began during {1}\n", what, phases);
  }

  void PlayPair(const SoakLevel& level, std::uint64_t seed, Figures& figures) {
    Pair pair = ChoosePosition(level, seed);
    Restart(pair);
    Random random(seed ^ 0x9e3779b97f4a7c15ULL);
    if (!ChooseMoves(pair, random)) return;
    ++figures.Played;

    const Outcome together = PlayTogether(pair);
    const Outcome inTurn = PlayInTurn(pair, together.Landings);
    // A move refused in one run and not in the other, say for a refill on its tile, leaves nothing to compare.
    if (!std::ranges::equal(together.Landings, inTurn.Landings, [](const Landing& left, const Landing& right) {
          return IsSame(left.Move, right.Move) && left.Number == right.Number;
        })) {
      ++figures.Skipped;
      return;
    }
    ++figures.Compared;
    ++figures.SecondBegan[static_cast<std::size_t>(together.SecondBegan)];
    // A pass between the two moves shifts the cells under the second.
    const bool isShifted = level.PassEvery == 1;
    std::string differences = Differences(together, inTurn, isShifted);
    if (level.PassEvery > 0) {
      differences += Debts(together, level.PassEvery, "overlapping");
      differences += Debts(inTurn, level.PassEvery, "one after the other");
    }
    if (!differences.empty()) {
      ++figures.Failed;
      ADD_FAILURE() << pair.Reproduction() << differences;
    }
  }
};

TEST_F(OverlappingMovesSoak, EndAsTheSameMovesOneAfterTheOther) {
  const int pairsPerLevel = FromEnvironment("HEXFOLD_OVERLAP_PAIRS", 6);
  const auto firstSeed = static_cast<std::uint64_t>(FromEnvironment("HEXFOLD_OVERLAP_SEED", 1));
  const char* only = std::getenv("HEXFOLD_OVERLAP_LEVEL");
  LaunchLevels();
  Figures total;
  for (const SoakLevel& level : kLevels) {
    if (only != nullptr && level.Name != std::string_view(only)) continue;
    SCOPED_TRACE(level.Name);
    Figures figures;
    for (int i = 0; i < pairsPerLevel; ++i) PlayPair(level, firstSeed + i, figures);
    Report(level.Name, figures);
    total += figures;
  }
  Report("overlapping moves", total);
  EXPECT_LE(2 * total.Skipped, total.Played) << "most pairs could not be compared";
}

}  // namespace
}  // namespace hexfold
