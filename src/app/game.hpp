#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/engine.hpp"

namespace hexfold::app {

// Hexfold on a platform: the engine, knowing every layer's components.
class Game : public Engine {
 public:
  Game(IPlatform& platform, const std::vector<std::filesystem::path>& contentFolders, std::uint64_t seed);

  // Loads the scene "Boot", from which everything else follows. The screen has its size by then. Throws
  // `ContentError`.
  void Launch();
};

}  // namespace hexfold::app
