/*
 * Holds a round's limit as authored data: a kind and two amounts. Both amounts can be read
 * whatever the kind, so callers check `Type` first.
 */
#pragma once

#include "engine/base/describe.hpp"
#include "engine/content/asset.hpp"

namespace hexfold::board {

// Only `Time` limits a round.
BOOST_DEFINE_ENUM_CLASS(LimitType, None, Time, Steps, NoFreeCells)

class LimitBase : public Asset {
 public:
  LimitType Type() const { return _type; }
  // Seconds.
  float LimitFloat() const { return _timer; }
  int LimitInt() const { return _steps; }

 private:
  LimitType _type = LimitType::None;
  float _timer = 0;
  int _steps = 0;

  HEXFOLD_FIELDS(LimitBase, _type, _timer, _steps)
};

}  // namespace hexfold::board
