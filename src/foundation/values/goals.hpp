#pragma once

#include <algorithm>
#include <memory>

#include "engine/base/math.hpp"
#include "engine/content/asset.hpp"
#include "foundation/values/cell_types.hpp"

namespace hexfold::inline foundation {

enum class GoalType {
  Score,   // reach a score
  Number,  // make so many cells of one value
};
HEXFOLD_ENUM(GoalType, Score, Number)

struct GoalBase : Asset {
  int GetTarget() const { return Type == GoalType::Score ? TargetScore : RequiredCount; }

  GoalType Type = GoalType::Score;
  int TargetScore = 0;
  CellType TargetCell = CellType::Simple;
  int RequiredCount = 1;

  HEXFOLD_FIELDS(GoalBase, Type, TargetScore, TargetCell, RequiredCount)
};

// How far the running round has come with one goal.
struct GoalProgress {
  int Target() const { return Definition->GetTarget(); }
  bool IsComplete() const { return Current >= Target(); }
  void Add(int amount) { Set(SaturatingAdd(Current, amount)); }
  void Set(int value) { Current = std::min(value, Target()); }

  std::shared_ptr<const GoalBase> Definition;
  int Current = 0;
};

}  // namespace hexfold::inline foundation
