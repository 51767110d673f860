/*
 * Holds the one instantiation of both loaders that the header declares `extern`.
 */
#include "mechanics/level_files/level_files.hpp"

namespace hexfold::inline engine {

template std::shared_ptr<mechanics::LevelData> LoadAsset(std::string_view address);
template std::shared_ptr<mechanics::LevelsData> LoadAsset(std::string_view address);

}  // namespace hexfold::inline engine
