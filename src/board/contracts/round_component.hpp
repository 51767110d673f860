#pragma once

#include <functional>
#include <vector>

#include "engine/base/describe.hpp"
#include "engine/objects/ref.hpp"
#include "foundation/values/cell_entity.hpp"

namespace hexfold::board {

BOOST_DEFINE_ENUM_CLASS(ComponentType, None, Field, Streak, Timer)

// What the round controller drives: the board, the next-cell queue and the timer. Each takes the steps that concern it.
class IComponent {
 public:
  virtual ~IComponent() = default;

  virtual ComponentType Type() const = 0;
  // Forgets the previous round.
  virtual void ResetComponent() = 0;
  virtual void SetLevel(const std::vector<OffsetCoord>& /*tiles*/) {}
  virtual void SetEmpty(const std::vector<OffsetCoord>& /*tiles*/) {}
  // Places the initial contents.
  virtual void Spawn(const std::vector<int>& /*numbers*/) {}
  // Drops queued cells, and calls back when all have landed.
  virtual void SpawnNext(const std::vector<Ref<ICellEntity>>& /*cells*/, const std::function<void()>& /*callback*/) {}
  // Tests what has just been dropped for merges.
  virtual void CheckNewborn() {}
};

}  // namespace hexfold::board
