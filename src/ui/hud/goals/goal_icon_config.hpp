#pragma once

#include <algorithm>
#include <vector>

#include "engine/render/sprite.hpp"
#include "foundation/values/goals.hpp"

namespace hexfold::ui {

struct CellTypeIcon {
  foundation::CellType CellType = foundation::CellType::Simple;
  SpritePtr Sprite;

  HEXFOLD_FIELDS(CellTypeIcon, CellType, Sprite)
};

// The picture of each goal, for the goal bars and the level intro. A cell's picture has its number on it.
class GoalIconConfig : public Asset {
 public:
  // None for a cell that has no entry.
  SpritePtr GetIcon(const GoalBase& goal) const {
    if (goal.Type == GoalType::Score) return _scoreIcon;
    const auto entry = std::ranges::find(_cellTypeIcons, goal.TargetCell, &CellTypeIcon::CellType);
    return entry != _cellTypeIcons.end() ? entry->Sprite : nullptr;
  }

 private:
  SpritePtr _scoreIcon;
  std::vector<CellTypeIcon> _cellTypeIcons;

  HEXFOLD_FIELDS(GoalIconConfig, _scoreIcon, _cellTypeIcons)
};

}  // namespace hexfold::ui
