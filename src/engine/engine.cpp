/*
 * Each Step polls the platform first, then opens the input's frame, runs the game and closes the
 * debug interface's frame, so what the platform brings in can reach the game in the same frame.
 */
#include "engine/engine.hpp"

#include <utility>

#include "engine/platform/preferences.hpp"

namespace hexfold::inline engine {

Engine::Engine(IPlatform& platform, const std::vector<std::filesystem::path>& contentFolders, std::uint64_t seed)
    : _platform(platform), _loop(contentFolders, seed) {}

Engine::~Engine() { Quit(); }

void Engine::Step(float realSeconds) {
  RunGuarded("The platform", [this] { _platform.Poll(); });
  _input.BeginFrame();
  _loop.Step(realSeconds);
  _debugUi.EndFrame();
}

void Engine::Point(const PointerEvent& event) {
  if (!_debugUi.Take(event)) _input.Push(event);
}

void Engine::SetFocused(bool focused) {
  if (std::exchange(_isFocused, focused) == focused) return;
  if (!focused) _input.CancelPresses();
  _platform.FocusChanged.Raise(focused);
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(_isPaused, paused) == paused) return;
  _platform.PauseChanged.Raise(paused);
  // A phone may end a paused game without another word.
  if (paused) SavePreferences();
}

void Engine::Quit() {
  // The flag is set before anything else, so a second call, from the destructor or from a Quitting
  // handler, does nothing.
  if (std::exchange(_hasQuit, true)) return;
  _platform.Quitting.Raise();
  // Tasks end while the nodes they may use still exist, and the save comes last to include what
  // the shutdown changed.
  _loop.StopWork();
  World::Current().Clear();
  SavePreferences();
}

void Engine::SavePreferences() {
  RunGuarded("Saving the preferences", [this] { _platform.Prefs().Save(); });
}

}  // namespace hexfold::inline engine
