#pragma once

// Include this to load a level or the catalogue. Their readers cover the settings of every mechanic and take seconds
// to compile, so they are compiled once, in a unit of their own.

#include "engine/content/read.hpp"
#include "mechanics/levels/levels_data.hpp"

namespace hexfold::inline engine {

extern template std::shared_ptr<mechanics::LevelData> LoadAsset(std::string_view address);
extern template std::shared_ptr<mechanics::LevelsData> LoadAsset(std::string_view address);

}  // namespace hexfold::inline engine
