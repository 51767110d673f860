/*
 * Reads the command line and either plays or prints a text. Playing builds the window, the
 * platform, the game and the loop in that order, launches the first scene and runs the loop;
 * afterwards they are destroyed in reverse. The exit code is 0, or 2 for arguments that do not
 * fit, or 1 for an exception.
 */
#include <iostream>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "app/game.hpp"
#include "engine/platform/content_folders.hpp"
#include "engine/window/window_loop.hpp"

namespace {

using namespace hexfold;

constexpr std::string_view kUsage = R"(Usage: hexfold [OPTION]
Slide and merge numbered hexagons.

  --size WxH  open the window at that size
  --version   print the version
  --help      print this text

Progress is kept in $XDG_DATA_HOME/hexfold, by default ~/.local/share/hexfold.
)";

void Play(std::optional<Vec2> windowSize) {
  WindowEvents::CatchQuitSignals();
  GlWindow window = GlWindow::OnDesktop(windowSize);
  DesktopPlatform platform;
  app::Game game(platform, FindContentFolders(), std::random_device{}());
  WindowLoop loop(platform, window, game);
  // The first scene needs the screen's size, so it is loaded only once the window and the loop
  // exist.
  game.Launch();
  loop.Run();
}

int Run(const std::vector<std::string_view>& arguments) {
  const bool hasSize = arguments.size() == 2 && arguments[0] == "--size";
  // `--size` with a value that does not parse gives no size and matches no other option, so it
  // ends in the usage text and code 2.
  if (const auto size = hasSize ? ParseScreenSize(arguments[1]) : std::nullopt; size || arguments.empty()) {
    Play(size);
  } else if (arguments[0] == "--version") {
    std::cout << kProductName << ' ' << ProductVersion() << '\n';
  } else if (arguments[0] == "--help") {
    std::cout << kUsage;
  } else {
    std::cerr << kUsage;
    return 2;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << "hexfold: " << error.what() << '\n';
    return 1;
  }
}
