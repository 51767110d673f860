/*
 * Boils playtest's answers down to plain values that can be compared, and puts the differences
 * into words. ReadOutcome leaves Undone empty; a test that takes an undo fills it from a second
 * ReadBoard. Differences goes through the same fields as the default equality, so a field added to
 * either struct must be added there and to PrintTo, or unequal outcomes could come with no
 * explanation.
 */
#include "play/support/outcome.hpp"

#include <algorithm>

#include "engine/base/format.hpp"
#include "foundation/values/boosters.hpp"

namespace hexfold {

// With 500 and 1 this gives "set Coins 500", then "set Undo 1" and the like for each booster type,
// joined by the ";" at which Do splits.
std::string SetHoldings(int coins, int boosters) {
  std::string commands = Format("set Coins {0}", coins);
  for (const Enumerator& type : Enumerators(BoosterType{})) commands += Format("; set {0} {1}", type.Name, boosters);
  return commands;
}

BoardOutcome ReadBoard(const Json& state) {
  BoardOutcome board;
  for (const auto& [tile, number] : state["cells"].items()) {
    // A 64 is kept with its tile, while a 128 or a 512 is only counted. A merge that reaches 128
    // would be taken for a refill, so tests must keep theirs below it.
    if (number.get<int>() >= kLeastRefill) {
      ++board.Refills;
    } else {
      board.Cells[tile] = number;
    }
  }
  board.Blockers = state["blockers"];
  // Lists compare place by place, so without sorting the same blockers in another order would
  // count as a difference.
  std::ranges::sort(board.Blockers);
  board.Goals = state["goals"];
  return board;
}

Outcome ReadOutcome(const Json& state, const std::vector<std::string>& events,
                    std::span<const std::string_view> counted) {
  Outcome outcome{.Score = state["score"], .Board = ReadBoard(state), .Coins = state["coins"]};
  for (const auto& [type, count] : state["boosters"].items()) outcome.Boosters[type] = count;
  // Goes over the kinds and not the events, so both outcomes have the same keys even when a kind
  // never came up.
  for (const std::string_view kind : counted) {
    outcome.Events[std::string(kind)] = static_cast<int>(std::ranges::count(events, kind));
  }
  return outcome;
}

namespace {

// Adds a line to `text` when the two differ.
class Comparison {
 public:
  // Keeps a reference and two views, so the text and both names must outlive it.
  Comparison(std::string& text, std::string_view leftName, std::string_view rightName)
      : _text(text), _leftName(leftName), _rightName(rightName) {}

  template <class T>
  void operator()(std::string_view what, const T& left, const T& right) {
    if (left == right) return;
    // For example "coins: 480 quick, 500 in turn", on a line of its own.
    _text += Format("\n  {0}: {1} {2}, {3} {4}", what, Json(left).dump(), _leftName, Json(right).dump(), _rightName);
  }

  void Boards(std::string_view after, const BoardOutcome& left, const BoardOutcome& right) {
    (*this)(Format("cells{0}", after), left.Cells, right.Cells);
    (*this)(Format("refills on the board{0}", after), left.Refills, right.Refills);
    (*this)(Format("blockers{0}", after), left.Blockers, right.Blockers);
    (*this)(Format("goals{0}", after), left.Goals, right.Goals);
  }

 private:
  std::string& _text;
  std::string_view _leftName;
  std::string_view _rightName;
};

Json ToJson(const BoardOutcome& board) {
  return {{"cells", board.Cells}, {"refills", board.Refills}, {"blockers", board.Blockers}, {"goals", board.Goals}};
}

}  // namespace

std::string Differences(const Outcome& left, const Outcome& right, std::string_view leftName,
                        std::string_view rightName) {
  std::string text;
  Comparison compare(text, leftName, rightName);
  compare("score", left.Score, right.Score);
  compare.Boards("", left.Board, right.Board);
  compare("coins", left.Coins, right.Coins);
  compare("boosters", left.Boosters, right.Boosters);
  compare("events", left.Events, right.Events);
  // Boards can be compared only when both sides took an undo. With one, the text says who did;
  // with none, it adds nothing.
  if (left.Undone.has_value() != right.Undone.has_value()) {
    text += Format("\n  an undo: {0} {1}, {2} {3}", left.Undone ? "taken" : "not taken", leftName,
                   right.Undone ? "taken" : "not taken", rightName);
  } else if (left.Undone) {
    compare.Boards(" after an undo", *left.Undone, *right.Undone);
  }
  return text;
}

// GoogleTest finds this by its name and argument type when it prints an Outcome in a failed check.
void PrintTo(const Outcome& outcome, std::ostream* out) {
  Json described{{"score", outcome.Score},
                 {"board", ToJson(outcome.Board)},
                 {"coins", outcome.Coins},
                 {"boosters", outcome.Boosters},
                 {"events", outcome.Events}};
  if (outcome.Undone) described["undone"] = ToJson(*outcome.Undone);
  *out << described.dump();
}

}  // namespace hexfold
