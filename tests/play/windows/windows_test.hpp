#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/events/event_manager.hpp"
#include "foundation/scopes/injection.hpp"
#include "play/support/play_test.hpp"

namespace hexfold {

class WindowsTest : public PlayTest {
 protected:
  template <class T>
  static T& Service() {
    return ApplicationScope::Current().Get<T>();
  }
  static IEventManager& Bus() { return Service<IEventManager>(); }

  // Launches, and stands in the first round with its intro closed.
  void LaunchIntoRound() {
    Launch();
    Do("tap playButton; settle; tap tapCatcher; settle; events");
  }

  // The current window's name, else the screen's.
  std::string Front() {
    const Json state = State();
    return state["window"].is_null() ? state["screen"] : state["window"];
  }

  // The events of these kinds since the last look, with spaces between them.
  std::string Heard(const std::vector<std::string>& kinds) {
    std::string heard;
    for (const std::string& event : Events()) {
      if (std::ranges::find(kinds, event) != kinds.end()) heard += (heard.empty() ? "" : " ") + event;
    }
    return heard;
  }
};

}  // namespace hexfold
