#include "playtest/bot/position.hpp"

#include <algorithm>
#include <utility>

#include "board/model/board_model.hpp"

namespace hexfold::playtest {

TileGraph::TileGraph(std::vector<OffsetCoord> tiles) : Tiles(std::move(tiles)) {
  for (const OffsetCoord tile : Tiles) {
    std::vector<int>& neighbours = Neighbours.emplace_back();
    for (const OffsetCoord beside : board::NeighboursOf(tile)) {
      const auto found = std::ranges::find(Tiles, beside);
      if (found != Tiles.end()) neighbours.push_back(static_cast<int>(found - Tiles.begin()));
    }
  }
}

std::vector<int> Position::PatchAt(int start) const {
  std::vector<int> patch{start};
  for (std::size_t next = 0; next < patch.size(); ++next) {
    for (const int beside : _graph->Neighbours[patch[next]]) {
      if (_numbers[beside] == _numbers[start] && std::ranges::find(patch, beside) == patch.end())
        patch.push_back(beside);
    }
  }
  return patch;
}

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
    if (_numbers[from] == kFree) continue;
    std::vector<bool> isBeside(patches.Sizes.size());
    for (const int beside : _graph->Neighbours[from]) isBeside[patches.OfTile[beside]] = true;
    for (int to = 0; to < _graph->Count(); ++to) {
      if (_numbers[to] == kFree && isBeside[patches.OfTile[to]]) moves.push_back({from, to});
    }
  }
  return moves;
}

bool Position::JoinsItsNumber(TileMove move) const {
  return std::ranges::any_of(_graph->Neighbours[move.To], [&](int beside) {
    return beside != move.From && _numbers[beside] == _numbers[move.From];
  });
}

std::vector<int> Position::Play(TileMove move) {
  std::swap(_numbers[move.From], _numbers[move.To]);
  std::vector<int> made;
  for (auto chain = PatchAt(move.To); std::ssize(chain) >= _rules.CountMatch; chain = PatchAt(move.To)) {
    made.push_back(std::min(_numbers[move.To] * _rules.Multiplier, static_cast<int>(CellType::T8192)));
    for (const int tile : chain) _numbers[tile] = kFree;
    _numbers[move.To] = made.back();
  }
  return made;
}

}  // namespace hexfold::playtest
