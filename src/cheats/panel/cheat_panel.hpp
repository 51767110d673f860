#pragma once

#include "engine/scene/component.hpp"

namespace hexfold::cheats {

// The testers' panel. It is found among the application's services.
class CheatPanel : public Component {
 public:
  void Show() { _showPanel = true; }

 private:
  bool _showPanel = false;
};

}  // namespace hexfold::cheats
