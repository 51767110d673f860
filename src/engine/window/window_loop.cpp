#include "engine/window/window_loop.hpp"

#include <thread>

#include "engine/render/atlas_format.hpp"

namespace hexfold::inline engine {

namespace {

constexpr std::chrono::nanoseconds kFrameTime{1'000'000'000 / 60};
// How often a minimised game looks for reminders that have fallen due.
constexpr int kPausedPollMilliseconds = 200;
// Collecting the picture is most of a still frame's work. After half a second with no change and no event it is done
// for every third frame, so what then moves by itself shows two frames late at the worst.
constexpr int kFramesBeforeResting = 30;
constexpr int kRestingInterval = 3;

}  // namespace

WindowLoop::WindowLoop(DesktopPlatform& platform, GlWindow& window, Engine& engine)
    : _platform(platform), _window(window), _engine(engine), _events(window, engine) {}

void WindowLoop::Run() {
  // The first scene is shown as it was loaded: its first step opens the save, and may wait for the disk.
  DrawIfChanged();
  Log::Debug("[Window] The first frame is drawn.");
  _nextFrame = Clock::now();
  _lastFrame = _nextFrame - kFrameTime;
  RunFrame();
  _window.SetIcon(LoadAppIcon(), kAppIconSize);
  _platform.FinishLaunch();

  while (!_events.IsQuitRequested()) {
    if (_engine.IsPaused()) {
      WindowEvents::Wait(kPausedPollMilliseconds);
      _platform.Poll();
    } else {
      SleepUntilNextFrame();
    }
    if (_events.Pump()) _stillFrames = 0;
    if (!_engine.IsPaused()) RunFrame();
  }
  Log::Debug("[Window] Drew {0} of {1} frames.", _framesDrawn, FrameClock::Current().Frame());
}

void WindowLoop::RunFrame() {
  const Clock::time_point now = Clock::now();
  _engine.Step(std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count());
  ++_stillFrames;
  if (_stillFrames < kFramesBeforeResting || _stillFrames % kRestingInterval == 0) DrawIfChanged();
}

void WindowLoop::DrawIfChanged() {
  const bool isDamaged = _events.TakeDamage();
  if (_picture.Collect() || isDamaged) {
    const Rect area = PortraitViewport(_window.PixelSize());
    _picture.Draw({RoundToInt(area.X), RoundToInt(area.Y), RoundToInt(area.Width), RoundToInt(area.Height)});
    _window.Present();
    ++_framesDrawn;
    _stillFrames = 0;
  }
}

// Frames that were missed are not made up for.
void WindowLoop::SleepUntilNextFrame() {
  _nextFrame = std::max(_nextFrame + kFrameTime, Clock::now());
  std::this_thread::sleep_until(_nextFrame);
}

}  // namespace hexfold::inline engine
