/*
 * Moves the application between its screens by loading or hiding scenes, announcing HUD changes on
 * the bus and choosing the music. Each `Enter` awaits its scenes before it dispatches anything.
 */
#include "app/states/states.hpp"

#include "foundation/values/hud_state.hpp"

namespace hexfold::app {

Task<> MainState::Enter() {
  co_await _sceneService.LoadAsync("Main");
  // `Exit` hides this scene without unloading it, so a return has to show it again.
  _sceneService.SetVisible("Main", true);
  co_await _sceneService.LoadAdditiveAsync("UI");
  _events.DispatchEvent(CustomEventType::ShowHUD, HUDState::Main);
  _musicPlayer.PlayMeta();
}

Task<> MainState::Exit() {
  _sceneService.SetVisible("Main", false);
  _events.DispatchEvent(CustomEventType::HideHUD, HUDState::Main);
  return CompletedTask();
}

Task<> CoreState::Enter() {
  co_await _sceneService.LoadAdditiveAsync("Core");
  _events.DispatchEvent(CustomEventType::HideHUD, HUDState::Main);
  _events.DispatchEvent(CustomEventType::ShowHUD, HUDState::Core);
  // Sent after the load, because the round's services are built with the scene and could not hear
  // it earlier.
  _events.DispatchEvent(CustomEventType::Start);
  _musicPlayer.PlayCore();
}

Task<> CoreState::Exit() {
  _sceneService.SetVisible("Core", false);
  _events.DispatchEvent(CustomEventType::HideHUD, HUDState::Core);
  _events.DispatchEvent(CustomEventType::ShowHUD, HUDState::Main);
  return CompletedTask();
}

std::shared_ptr<IState> CreateState(StateName name, const Services& services) {
  auto& scenes = services.Get<ISceneService>();
  auto& events = services.Get<IEventManager>();
  auto& music = services.Get<meta::IMusicPlayer>();
  if (name == StateName::Loader) return std::make_shared<LoaderState>(scenes);
  if (name == StateName::Main) return std::make_shared<MainState>(scenes, events, music);
  // Any name other than `Loader` and `Main` ends up here.
  return std::make_shared<CoreState>(scenes, events, music);
}

}  // namespace hexfold::app
