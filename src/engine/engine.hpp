#pragma once

// The frame loop on a platform: it adds the input, the debug interface and the lifecycle. Whoever owns the window, or
// stands in for one, reports to it and steps it.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/debug_ui/debug_ui.hpp"
#include "engine/frame_loop.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/platform.hpp"

namespace hexfold::inline engine {

class Engine {
 public:
  // The platform outlives the engine.
  Engine(IPlatform& platform, const std::vector<std::filesystem::path>& contentFolders, std::uint64_t seed);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  // Quits normally, unless that was done before.
  ~Engine();

  void Step(float realSeconds = FrameClock::kFrameSeconds);

  void Point(const PointerEvent& event);
  // These tell the game only of changes.
  void SetFocused(bool focused);
  void SetPaused(bool paused);
  bool IsPaused() const { return _isPaused; }
  // Tells the game, ends its tasks, destroys its scenes and saves the preferences.
  void Quit();

 private:
  void SavePreferences();

  IPlatform& _platform;
  Input _input;
  DebugUi _debugUi;
  FrameLoop _loop;
  bool _isFocused = true;
  bool _isPaused = false;
  bool _hasQuit = false;
};

}  // namespace hexfold::inline engine
