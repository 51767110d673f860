/*
 * Steps the engine's parts in a fixed order each frame, with the clock first because the tweens
 * take their time step from it.
 */
#include "engine/frame_loop.hpp"

#include "engine/components.hpp"
#include "engine/ui/layout.hpp"

namespace hexfold::inline engine {

FrameLoop::FrameLoop(const std::vector<std::filesystem::path>& contentFolders, std::uint64_t seed)
    : _randomness(seed), _content(contentFolders) {
  RegisterEngineComponents(_components);
}

FrameLoop::~FrameLoop() {
  StopWork();
  _world.Clear();
  // Ends whatever work was begun while the world was being cleared.
  StopWork();
}

void FrameLoop::Step(float realSeconds) {
  _clock.Advance(realSeconds);
  _world.Update();
  _scheduler.ResumeDue();
  _tweens.Advance(_clock.Delta());
  _world.LateUpdate();
  _scheduler.ResumeEndOfFrame();
  _world.DestroyDoomed();
  UpdateLayouts();
}

void FrameLoop::StopWork() {
  detail::TaskState::CancelEveryCoroutine();
  _tweens.Clear();
}

}  // namespace hexfold::inline engine
