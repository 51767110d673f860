#pragma once

#include <filesystem>
#include <vector>

#include "baker/bitmap.hpp"
#include "engine/render/atlas_format.hpp"

namespace hexfold::baker {

struct BakedSprite {
  SpriteRecord Record;
  Bitmap Picture;
};

// Every SVG file below the folder. Its root gives its size in reference units, and may give nine-slice borders
// (data-slice="left top right bottom") and the pixels to bake for a unit (data-scale). Rendered pictures are kept in
// `cache` as <name>.png until their file changes.
std::vector<BakedSprite> BakeSprites(const std::filesystem::path& folder, const std::filesystem::path& cache);

// Straight alpha, top row first, as in the file.
Bitmap ReadPng(const std::filesystem::path& path);

}  // namespace hexfold::baker
