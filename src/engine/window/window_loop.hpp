#pragma once

#include <chrono>
#include <cstdint>

#include "engine/desktop/desktop_platform.hpp"
#include "engine/window/window_events.hpp"
#include "engine/window/window_picture.hpp"

namespace hexfold::inline engine {

// Runs the engine in a window at 60 frames a second, and draws those that differ from the one before.
class WindowLoop {
 public:
  // Gives the screen its size, so it comes before the first scene.
  WindowLoop(DesktopPlatform& platform, GlWindow& window, Engine& engine);

  // Until the player or the system asks to quit.
  void Run();

 private:
  using Clock = std::chrono::steady_clock;

  void RunFrame();
  void DrawIfChanged();
  void SleepUntilNextFrame();

  DesktopPlatform& _platform;
  GlWindow& _window;
  Engine& _engine;
  WindowEvents _events;
  WindowPicture _picture;
  Clock::time_point _lastFrame;
  Clock::time_point _nextFrame;
  std::int64_t _framesDrawn = 0;
  std::int64_t _stillFrames = 0;
};

}  // namespace hexfold::inline engine
