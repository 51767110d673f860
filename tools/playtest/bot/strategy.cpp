/*
 * Picks the bot's next move by scoring simulated boards. ChooseMove first asks PlanMerges for the
 * moves that merge, each rated by its gain plus the board it leads to, looking a further merge
 * ahead for the best of them. If there is none, it rates every legal move by the same measures.
 * Gains reward what a move achieves, and WorthOf rewards the shape of the board left behind.
 */
#include "playtest/bot/strategy.hpp"

#include <algorithm>
#include <bit>
#include <functional>

namespace hexfold::playtest {

namespace {

// Worths, in free tiles.
constexpr float kWantedNumber = 6;
constexpr float kCascadeStep = 0.5F;
constexpr float kDoubledPoints = 0.5F;
constexpr float kCellInOpenPatch = 0.6F;
constexpr float kPatchOneMoveFromMerging = 1;
constexpr float kPatchAwaitingQueue = 0.3F;
// Added to the 1 that a free tile is worth, so a cut-off one still counts 0.65.
constexpr float kCutOffFreeTile = -0.35F;
constexpr float kBuriedCell = -0.3F;
constexpr float kBesideItsResult = 0.1F;
// For each doubling of a cell's number, at each free neighbour: large numbers wait long, best out of the way.
constexpr float kInTheWay = -0.006F;

// How many merges ahead the bot looks, and at how many of the best at each step.
constexpr int kPlanDepth = 2;
// Trims the list only where the plan goes deeper; the last step rates every merge.
constexpr std::size_t kPlanWidth = 5;

// Gain covers the move's own merges. Worth adds the board after it, or, once planned further, the
// best line that follows.
struct Candidate {
  TileMove Move;
  Position After;
  float Gain = 0;
  float Worth = 0;
};

int CountOf(std::span<const int> numbers, int number) { return static_cast<int>(std::ranges::count(numbers, number)); }

int LargestFreePatch(const Position& position, const Patches& patches) {
  // Stays -1 when no tile is free. As no patch has that number, every cell then counts as buried.
  int largest = -1;
  for (int tile = 0; tile < position.Graph().Count(); ++tile) {
    const int patch = patches.OfTile[tile];
    if (position.Numbers()[tile] != Position::kFree) continue;
    if (largest < 0 || patches.Sizes[patch] > patches.Sizes[largest]) largest = patch;
  }
  return largest;
}

// Of a patch of two or more that another cell can walk up to.
float WorthOfOpenPatch(const Position& position, const Outlook& outlook, int number, int size) {
  const int onBoard = CountOf(position.Numbers(), number);
  const int countMatch = position.Rules().CountMatch;
  // With three to match, a pair is worth 0.6. A third cell elsewhere on the board makes it 1.6,
  // and one that is only in the queue makes it 0.9.
  float worth = kCellInOpenPatch * static_cast<float>(std::min(size, countMatch) - 1);
  if (size + 1 >= countMatch && onBoard >= countMatch) {
    worth += kPatchOneMoveFromMerging;
  } else if (onBoard + CountOf(outlook.Queue, number) >= countMatch) {
    worth += kPatchAwaitingQueue;
  }
  return worth;
}

float WorthOf(const Position& position, const Outlook& outlook) {
  const std::span<const int> numbers = position.Numbers();
  const Patches patches = position.FindPatches();
  const int openGround = LargestFreePatch(position, patches);
  std::vector<bool> isCounted(patches.Sizes.size());

  float worth = 0;
  for (int tile = 0; tile < position.Graph().Count(); ++tile) {
    const int number = numbers[tile];
    const int patch = patches.OfTile[tile];
    if (number == Position::kBlocker) continue;
    if (number == Position::kFree) {
      worth += 1 + (patch != openGround ? kCutOffFreeTile : 0);
      continue;
    }
    bool isOpen = false;
    for (const int beside : position.Graph().Neighbours[tile]) {
      // With a multiplier of 4, a 2 beside an 8 earns this: its merge would land next to its
      // match.
      if (numbers[beside] == number * position.Rules().Multiplier) worth += kBesideItsResult;
      if (patches.OfTile[beside] != openGround) continue;
      isOpen = true;
      // Charged for each neighbour in the largest free patch: an 8 has bit width 4 and costs 0.024
      // each time, a 2 costs 0.012.
      worth += kInTheWay * static_cast<float>(std::bit_width(static_cast<unsigned>(number)));
    }
    if (!isOpen) {
      worth += kBuriedCell;
    } else if (patches.Sizes[patch] > 1 && !isCounted[patch]) {
      isCounted[patch] = true;
      worth += WorthOfOpenPatch(position, outlook, number, patches.Sizes[patch]);
    }
  }
  return worth;
}

// One merge into a wanted number under a factor of 2 gives 0.5 + 6 + 0.5 = 7. A factor of 1 has no
// trailing zero bits and adds nothing.
float GainOf(const std::vector<Merge>& made, const Outlook& outlook) {
  float gain = kCascadeStep * static_cast<float>(made.size());
  for (const Merge& merge : made) {
    if (CountOf(outlook.Wanted, merge.Result) > 0) gain += kWantedNumber;
    gain += kDoubledPoints * static_cast<float>(std::countr_zero(static_cast<unsigned>(merge.Factor)));
  }
  return gain;
}

// The best few, each with the worth of the best line of merges that follows it; the best first.
std::vector<Candidate> PlanMerges(const Position& position, const Outlook& outlook, int depth) {
  std::vector<Candidate> merges;
  for (const TileMove move : position.LegalMoves()) {
    // Spares copying the position for moves that cannot merge.
    if (!position.JoinsItsNumber(move)) continue;
    Position after = position;
    const std::vector<Merge> made = after.Play(move);
    if (made.empty()) continue;
    // Turns the conveyors in `after`, so this has to come before WorthOf rates that board.
    const float gain = GainOf(made, outlook) + GainOf(after.TurnRings(), outlook);
    merges.push_back({move, after, gain, gain + WorthOf(after, outlook)});
  }
  // Stable, so equal moves keep the order of LegalMoves and the same board gives the same choice.
  std::ranges::stable_sort(merges, std::greater{}, &Candidate::Worth);
  if (depth == 1) return merges;

  if (merges.size() > kPlanWidth) merges.erase(merges.begin() + kPlanWidth, merges.end());
  for (Candidate& merge : merges) {
    const std::vector<Candidate> next = PlanMerges(merge.After, outlook, depth - 1);
    // A merge with no further merge behind it keeps the worth of its own board. The new worths can
    // change the order, hence the second sort.
    if (!next.empty()) merge.Worth = merge.Gain + next.front().Worth;
  }
  std::ranges::stable_sort(merges, std::greater{}, &Candidate::Worth);
  return merges;
}

}  // namespace

std::optional<TileMove> ChooseMove(const Position& position, const Outlook& outlook) {
  // Any merge wins over any quiet move, whatever their worths.
  if (const auto merges = PlanMerges(position, outlook, kPlanDepth); !merges.empty()) return merges.front().Move;

  std::optional<TileMove> best;
  float bestWorth = 0;
  for (const TileMove move : position.LegalMoves()) {
    Position after = position;
    // Its result can be ignored: no move merges by itself here, or the plan would have found it.
    // The conveyors may still bring a merge about.
    after.Play(move);
    const float gain = GainOf(after.TurnRings(), outlook);
    // A worth can be negative, so the first move is taken on `!best` and not by comparison with 0.
    if (const float worth = gain + WorthOf(after, outlook); !best || worth > bestWorth) {
      best = move;
      bestWorth = worth;
    }
  }
  return best;
}

}  // namespace hexfold::playtest
