#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/random.hpp"
#include "engine/content/content_library.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/world.hpp"
#include "engine/space/screen.hpp"
#include "engine/tasks/waits.hpp"

namespace hexfold::inline engine {

// The part of the engine that needs no device: it owns the clock, the content, the scene tree, the waits and the
// tweens, and runs them a frame at a time.
class FrameLoop {
 public:
  FrameLoop(const std::vector<std::filesystem::path>& contentFolders, std::uint64_t seed);
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;
  ~FrameLoop();

  // One frame: starts and updates, waits, tweens, late updates, end-of-frame waits, destruction, layout.
  void Step(float realSeconds = FrameClock::kFrameSeconds);

  // Ends every task and tween, while all that their scope guards may touch still exists.
  void StopWork();

 private:
  FrameClock _clock;
  Randomness _randomness;
  Screen _screen;
  Scheduler _scheduler;
  TweenRunner _tweens;
  ComponentRegistry _components;
  ContentLibrary _content;
  World _world;
};

}  // namespace hexfold::inline engine
