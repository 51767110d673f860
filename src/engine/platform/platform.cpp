/*
 * Returns the version text that the HEXFOLD_VERSION macro supplies at compile time.
 */
#include "engine/platform/platform.hpp"

namespace hexfold::inline engine {

std::string_view ProductVersion() { return HEXFOLD_VERSION; }

}  // namespace hexfold::inline engine
