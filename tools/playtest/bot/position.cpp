/*
 * Simulates moves on plain numbers, apart from the game. TileGraph fixes which tiles touch, and
 * Position finds patches by flood fill, derives legal moves from them and plays merges. Play and
 * TurnRings change the position in place, so a caller that wants to try a move works on a copy.
 */
#include "playtest/bot/position.hpp"

#include <algorithm>
#include <utility>

#include "board/model/board_model.hpp"

namespace hexfold::playtest {

// Factors takes its size from the member, as the parameter has been moved from by then; Tiles must
// stay declared before it.
TileGraph::TileGraph(std::vector<OffsetCoord> tiles) : Tiles(std::move(tiles)), Factors(Tiles.size(), 1) {
  for (const OffsetCoord tile : Tiles) {
    std::vector<int>& neighbours = Neighbours.emplace_back();
    for (const OffsetCoord beside : board::NeighboursOf(tile)) {
      // Coordinates off the board get index Count() and are left out.
      if (const int index = IndexOf(beside); index < Count()) neighbours.push_back(index);
    }
  }
}

int TileGraph::IndexOf(OffsetCoord tile) const {
  return static_cast<int>(std::ranges::find(Tiles, tile) - Tiles.begin());
}

std::vector<int> Position::PatchAt(int start) const {
  std::vector<int> patch{start};
  // The patch is also the queue. It grows while it is walked, so the loop uses an index, which
  // push_back cannot invalidate.
  for (std::size_t next = 0; next < patch.size(); ++next) {
    for (const int beside : _graph->Neighbours[patch[next]]) {
      if (_numbers[beside] == _numbers[start] && std::ranges::find(patch, beside) == patch.end())
        patch.push_back(beside);
    }
  }
  return patch;
}

// OfTile doubles as the mark for visited tiles, and patches are numbered by their first tile. Four
// tiles in a row with 2 2 0 2 give OfTile 0 0 1 2 and Sizes 2 1 1.
Patches Position::FindPatches() const {
  constexpr int kUnseen = -1;
  Patches patches{.OfTile = std::vector(_numbers.size(), kUnseen)};
  std::vector<int> open;
  for (int start = 0; start < _graph->Count(); ++start) {
    if (patches.OfTile[start] != kUnseen) continue;
    patches.OfTile[start] = static_cast<int>(patches.Sizes.size());
    open.assign(1, start);
    for (std::size_t next = 0; next < open.size(); ++next) {
      for (const int beside : _graph->Neighbours[open[next]]) {
        if (patches.OfTile[beside] != kUnseen || _numbers[beside] != _numbers[start]) continue;
        patches.OfTile[beside] = patches.OfTile[start];
        open.push_back(beside);
      }
    }
    patches.Sizes.push_back(static_cast<int>(open.size()));
  }
  return patches;
}

std::vector<TileMove> Position::LegalMoves() const {
  const Patches patches = FindPatches();
  std::vector<TileMove> moves;
  for (int from = 0; from < _graph->Count(); ++from) {
    if (_numbers[from] == kFree || _numbers[from] == kBlocker) continue;
    std::vector<bool> isBeside(patches.Sizes.size());
    // Marks the patches of cells too, which does no harm: only free targets are looked up. A cell
    // reaches every tile of each free patch it touches.
    for (const int beside : _graph->Neighbours[from]) isBeside[patches.OfTile[beside]] = true;
    for (int to = 0; to < _graph->Count(); ++to) {
      if (_numbers[to] == kFree && isBeside[patches.OfTile[to]]) moves.push_back({from, to});
    }
  }
  return moves;
}

bool Position::JoinsItsNumber(TileMove move) const {
  return std::ranges::any_of(_graph->Neighbours[move.To], [&](int beside) {
    // The cell's own tile does not count, as the cell leaves it.
    return beside != move.From && _numbers[beside] == _numbers[move.From];
  });
}

std::vector<Merge> Position::Play(TileMove move) {
  // The target must be free; the swap then leaves a free tile behind.
  std::swap(_numbers[move.From], _numbers[move.To]);
  std::vector<Merge> merges;
  Cascade(move.To, merges);
  return merges;
}

std::vector<Merge> Position::TurnRings() {
  for (const std::vector<int>& ring : _graph->Rings) {
    // Swapping the front with each tile in turn shifts the ring by one: a b c becomes b a c, then
    // c a b. All rings turn before any merge is looked for.
    for (const int tile : ring) std::swap(_numbers[ring.front()], _numbers[tile]);
  }
  std::vector<Merge> merges;
  for (const std::vector<int>& ring : _graph->Rings) {
    for (const int tile : ring) {
      // Three connected free tiles would otherwise pass for a chain, and as 0 times the multiplier
      // is 0 again, the cascade would never end.
      if (_numbers[tile] != kFree && _numbers[tile] != kBlocker) Cascade(tile, merges);
    }
  }
  return merges;
}

void Position::Cascade(int at, std::vector<Merge>& merges) {
  // The result stays at `at` and may complete another chain: with the default rules three 2s make
  // an 8, and two 8s beside it make a 32. It ends because each merge frees cells, given a
  // CountMatch of at least 2.
  for (auto chain = PatchAt(at); std::ssize(chain) >= _rules.CountMatch; chain = PatchAt(at)) {
    Merge merge{std::min(_numbers[at] * _rules.Multiplier, static_cast<int>(CellType::T8192))};
    for (const int tile : chain) {
      merge.Factor = std::max(merge.Factor, _graph->Factors[tile]);
      _numbers[tile] = kFree;
      for (const int beside : _graph->Neighbours[tile]) {
        if (_numbers[beside] == kBlocker) _numbers[beside] = kFree;
      }
    }
    // Must follow the loop, which frees this tile along with the rest of the chain.
    _numbers[at] = merge.Result;
    merges.push_back(merge);
  }
}

}  // namespace hexfold::playtest
