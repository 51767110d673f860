#pragma once

#include <filesystem>
#include <vector>

#include "synth.hpp"

namespace hexfold::sound_baker {

// Throws when the file cannot be written.
void WriteOggFile(const std::filesystem::path& path, const std::vector<Channel>& channels);

}  // namespace hexfold::sound_baker
