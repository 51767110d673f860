/*
 * Puts the layers together on top of the engine: each adds its components to one registry while
 * the game is built, and `Launch` then loads the first scene.
 */
#include "app/game.hpp"

#include "app/components.hpp"
#include "board/components.hpp"
#include "cheats/components.hpp"
#include "foundation/components.hpp"
#include "mechanics/components.hpp"
#include "meta/components.hpp"
#include "ui/components.hpp"

namespace hexfold::app {

Game::Game(IPlatform& platform, const std::vector<std::filesystem::path>& contentFolders, std::uint64_t seed)
    : Engine(platform, contentFolders, seed) {
  // The base class is complete by now. The registry must be filled before `Launch`, since scenes
  // take their components from it.
  ComponentRegistry& registry = ComponentRegistry::Current();
  RegisterFoundationComponents(registry);
  board::RegisterBoardComponents(registry);
  meta::RegisterMetaComponents(registry);
  mechanics::RegisterMechanicsComponents(registry);
  cheats::RegisterCheatsComponents(registry);
  ui::RegisterUiComponents(registry);
  RegisterAppComponents(registry);
}

void Game::Launch() { World::Current().LoadSceneNow("Boot"); }

}  // namespace hexfold::app
