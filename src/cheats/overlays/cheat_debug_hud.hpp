#pragma once

#include "engine/scene/component.hpp"
#include "mechanics/levels/cheat_level_service.hpp"

namespace hexfold::cheats {

// The level's segment and name at the top of the screen, for a tester who has switched them on.
class CheatDebugHUD : public Component {
 public:
  void Construct(const mechanics::CheatLevelService& cheats) { _cheats = &cheats; }

 protected:
  void OnUpdate() override;

 private:
  const mechanics::CheatLevelService* _cheats = nullptr;
};

}  // namespace hexfold::cheats
