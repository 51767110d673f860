#pragma once

#include <vector>

#include "score.hpp"

namespace hexfold::sound_baker {

constexpr int kSampleRate = 44100;

using Channel = std::vector<float>;

// Music is stereo and an effect mono. All effects come out equally loud, and so do all loops: how they stand to each
// other is set by their volumes in the game's settings.
std::vector<Channel> Render(const Piece& piece);

}  // namespace hexfold::sound_baker
