#pragma once

#include <exception>
#include <string_view>

#include "engine/graphics/label.hpp"
#include "engine/scene/node.hpp"

namespace hexfold::app {

// Tells the player why the game will not start, who would otherwise be left with an empty window. Its node is inactive
// until then.
class StartupNotice : public Component {
 public:
  // Covers the game, and stops every touch, for the rest of the run.
  static void Show(std::string_view reason);
  // Logs the bare message as an error, and shows it.
  static void Report(const std::exception& error);
  // Reports the step's failure, if it fails.
  static Task<> Watch(Task<> step);

 private:
  Ref<Label> _reason;

  HEXFOLD_FIELDS(StartupNotice, _reason)
};

}  // namespace hexfold::app
