#pragma once

#include "foundation/values/coords.hpp"

namespace hexfold::board {

// A tile that joins the board once the player has paid its price in coins.
struct BuyableCell {
  OffsetCoord Coord;
  int Cost = 0;

  bool operator==(const BuyableCell&) const = default;
};

}  // namespace hexfold::board
