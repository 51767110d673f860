/*
 * Follows Linux's /proc/self/exe to the program and goes two levels up, so /usr/bin/game gives
 * /usr, then takes the first home with a content folder; baked is not checked.
 */
#include "engine/platform/content_folders.hpp"

#include <stdexcept>

namespace hexfold::inline engine {

std::vector<std::filesystem::path> FindContentFolders() {
  const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  const auto installed = prefix / "share" / "hexfold";
  for (const auto& home : {installed, prefix}) {
    if (std::filesystem::is_directory(home / "content")) return {home / "content", home / "baked"};
  }
  throw std::runtime_error("The game's content is missing from " + installed.string() + ".");
}

}  // namespace hexfold::inline engine
