#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.hpp"

namespace hexfold::inline foundation {

// Shows the mean frame rate in the top-left corner of any scene that is given one.
class FPSCounterIMGUI : public Component {
 public:
  std::string Text() const;

 protected:
  void OnUpdate() override;

 private:
  int _maxFrames = 100;
  std::deque<float> _frameRates;

  HEXFOLD_FIELDS(FPSCounterIMGUI, _maxFrames)
};

}  // namespace hexfold::inline foundation
