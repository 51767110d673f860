#pragma once

#include <filesystem>
#include <vector>

namespace hexfold::inline engine {

// The authored content and what was baked from it, found from where the running program lies: beside its bin/ in a
// build tree, and in share/hexfold/ once installed. Throws when they are in neither place.
std::vector<std::filesystem::path> FindContentFolders();

}  // namespace hexfold::inline engine
