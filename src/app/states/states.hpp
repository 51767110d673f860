#pragma once

// The three states of the application. Each scene is loaded once, and after that only shown and hidden.

#include <memory>

#include "engine/scene/services.hpp"
#include "foundation/events/event_manager.hpp"
#include "foundation/states/scene_service.hpp"
#include "foundation/states/state_machine.hpp"
#include "meta/audio/music_player.hpp"

namespace hexfold::app {

class LoaderState final : public IState {
 public:
  explicit LoaderState(ISceneService& sceneService) : _sceneService(sceneService) {}

  Task<> Enter() override { return _sceneService.LoadAsync("Loader"); }
  Task<> Exit() override { return CompletedTask(); }

 private:
  ISceneService& _sceneService;
};

// The main screen and the round: each shows its scenes, switches the HUD and plays its music.
class ScreenState : public IState {
 public:
  ScreenState(ISceneService& sceneService, IEventManager& events, meta::IMusicPlayer& musicPlayer)
      : _sceneService(sceneService), _events(events), _musicPlayer(musicPlayer) {}

 protected:
  ISceneService& _sceneService;
  IEventManager& _events;
  meta::IMusicPlayer& _musicPlayer;
};

class MainState final : public ScreenState {
 public:
  using ScreenState::ScreenState;

  Task<> Enter() override;
  Task<> Exit() override;
};

// A round. Entering it again begins the next one.
class CoreState final : public ScreenState {
 public:
  using ScreenState::ScreenState;

  Task<> Enter() override;
  Task<> Exit() override;
};

std::shared_ptr<IState> CreateState(StateName name, const Services& services);

}  // namespace hexfold::app
