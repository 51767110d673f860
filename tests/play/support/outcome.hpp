#pragma once

// What the player has after some actions, read from playtest's `state` and `events`, so that two ways of making the
// same actions can be held against each other.
//
//   constexpr std::string_view kCounted[] = {"ChainComplete", "MovePerformed"};
//   Do(Format("play trial; {0}; cells 0,0=2", SetHoldings(500, 1)));
//   ...
//   Outcome quick = ReadOutcome(Do("settle; state"), Events(), kCounted);
//   quick.Undone = ReadBoard(Do("tap Undo; settle; state"));
//   EXPECT_EQ(quick, inTurn) << Differences(quick, inTurn, "quick", "in turn");
//
// The tests that compare runs deal refills that never merge with the numbers they lay, so where a refill lands changes
// nothing else. Where it lands is the spawner's to choose, and need not be the same in both runs: refills are counted,
// not placed.

#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/json.hpp"

namespace hexfold {

// The least number that such a test deals as a refill.
constexpr int kLeastRefill = 128;

struct BoardOutcome {
  // The cells other than refills, by tile.
  std::map<std::string, int> Cells;
  int Refills = 0;
  // In order.
  std::vector<std::string> Blockers;
  Json Goals;

  bool operator==(const BoardOutcome&) const = default;
};

struct Outcome {
  int Score = 0;
  BoardOutcome Board;
  int Coins = 0;
  std::map<std::string, int> Boosters;
  // The number of events of each kind asked for, 0 included.
  std::map<std::string, int> Events;
  // The board that one undo gives back, when the test takes one.
  std::optional<BoardOutcome> Undone;

  bool operator==(const Outcome&) const = default;
};

// The commands that give a run `coins` and `boosters` of each booster, so that runs which spend or earn them start
// alike.
std::string SetHoldings(int coins, int boosters);

BoardOutcome ReadBoard(const Json& state);
// `events` are the names since the run began; of these, only the `counted` kinds are counted.
Outcome ReadOutcome(const Json& state, const std::vector<std::string>& events,
                    std::span<const std::string_view> counted);

// A line for each part that differs, each beginning with a line break, or nothing.
std::string Differences(const Outcome& left, const Outcome& right, std::string_view leftName,
                        std::string_view rightName);
void PrintTo(const Outcome& outcome, std::ostream* out);

}  // namespace hexfold
