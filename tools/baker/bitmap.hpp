/*
 * Keeps a picture as one block of pixels, row after row, and reads whole files into strings for
 * the baker.
 */
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace hexfold::baker {

using Rgba = std::array<std::uint8_t, 4>;

// Premultiplied, bottom row first.
struct Bitmap {
  Bitmap() = default;
  // The cast comes before the product, so large sizes do not overflow int. New pixels are zero and
  // thus transparent.
  Bitmap(int width, int height) : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height) {}

  // Coordinates are not checked. In a picture 10 wide, (3, 2) is element 23.
  Rgba& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
  const Rgba& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }

  int Width = 0, Height = 0;
  std::vector<Rgba> Pixels;
};

// An empty file gives an empty string; only one that cannot be opened throws.
inline std::string ReadFile(const std::filesystem::path& path) {
  const std::ifstream stream(path, std::ios::binary);
  if (!stream) throw std::runtime_error(path.string() + ": the file cannot be read");
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

}  // namespace hexfold::baker
