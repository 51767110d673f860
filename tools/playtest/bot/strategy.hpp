#pragma once

#include <optional>
#include <vector>

#include "playtest/bot/position.hpp"

namespace hexfold::playtest {

// What a player sees besides the board.
struct Outlook {
  // The numbers that the next move without a merge lets in.
  std::vector<int> Queue;
  // The numbers that open goals ask for.
  std::vector<int> Wanted;
};

// Merges when it can, in the order and at the places that lead to more merges. Otherwise it pairs cells up where a
// third can join them, and keeps the free tiles in one piece. None when no cell can move.
std::optional<TileMove> ChooseMove(const Position& position, const Outlook& outlook);

}  // namespace hexfold::playtest
