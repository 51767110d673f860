/*
 * Turns a folder of SVG files into sprite records with premultiplied pictures. BakeSprites
 * collects the files by name, and each one has its root attributes read, is rendered by
 * rsvg-convert if the cached PNG is out of date, and is then loaded, flipped, and measured for its
 * hull and opacity. Bad input ends the whole run with an exception that names the file.
 */
#include "baker/sprites.hpp"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include <spawn.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include "baker/hull.hpp"

namespace hexfold::baker {

namespace fs = std::filesystem;

namespace {

// Searches only inside the root tag: a match past its closing bracket, or none at all (npos is the
// largest value), gives the fallback. The space before the name keeps "width" from matching
// "stroke-width".
std::istringstream RootAttribute(const std::string& svg, const std::string& name, const std::string& fallback) {
  const auto root = svg.find("<svg");
  const auto found = svg.find(" " + name + "=\"", root);
  if (found >= svg.find('>', root)) return std::istringstream(fallback);
  const auto start = svg.find('"', found) + 1;
  return std::istringstream(svg.substr(start, svg.find('"', start) - start));
}

void Render(const fs::path& svg, const fs::path& png, const std::string& zoom) {
  // Rendering goes to a side file that is renamed on success, so an aborted run leaves no
  // half-written PNG that looks up to date.
  const fs::path partial = png.string() + ".part";
  std::array<std::string, 6> words{"rsvg-convert", "--zoom", zoom, "--output", partial, fs::absolute(svg)};
  // One element more than the words: the last stays null and ends the argument list. The pointers
  // lead into `words`, which must outlive the call.
  std::array<char*, 7> arguments{};
  std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });
  pid_t child = 0;
  int status = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
      waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error(svg.string() + ": rsvg-convert cannot render it");
  }
  fs::rename(partial, png);
}

Bitmap FlipAndPremultiply(const Bitmap& straight) {
  Bitmap result(straight.Width, straight.Height);
  for (int y = 0; y < result.Height; ++y) {
    for (int x = 0; x < result.Width; ++x) {
      Rgba& pixel = result.At(x, y) = straight.At(x, straight.Height - 1 - y);
      // Adding 127 rounds to nearest: 200 at alpha 128 becomes 25727 / 255 = 100. Alpha itself is
      // kept, and full alpha leaves a colour unchanged.
      for (std::size_t channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
  }
  return result;
}

BakedSprite BakeSprite(const fs::path& file, const fs::path& cache) {
  const auto require = [&file](bool condition, const std::string& expected) {
    if (!condition) throw std::runtime_error(file.string() + ": expected " + expected);
  };
  const std::string svg = ReadFile(file);
  const std::string name = file.stem();
  SpriteRecord record;
  // The strict comparison leaves at least one element of Name after the copied text.
  require(name.size() < record.Name.size(), "a shorter name");
  std::ranges::copy(name, record.Name.begin());

  RootAttribute(svg, "width", "0") >> record.Size.x;
  RootAttribute(svg, "height", "0") >> record.Size.y;
  require(record.Size.x > 0 && record.Size.y > 0, "a width and a height");
  auto slices = RootAttribute(svg, "data-slice", "0 0 0 0");
  // The attribute runs left, top, right, bottom, while y points up here: "4 8 12 16" gives
  // SliceMin (4, 16) and SliceMax (12, 8).
  slices >> record.SliceMin.x >> record.SliceMax.y >> record.SliceMax.x >> record.SliceMin.y;
  require(!slices.fail(), "four numbers in data-slice");

  const fs::path png = cache / (name + ".png");
  // Equal times render again, since the file may have changed within the clock's resolution.
  if (!fs::exists(png) || fs::last_write_time(png) <= fs::last_write_time(file)) {
    Render(file, png, RootAttribute(svg, "data-scale", "1").str());
  }
  const Bitmap picture = FlipAndPremultiply(ReadPng(png));
  const std::vector<Vec2> hull = FindHull(picture);
  // Copies every point, so FindHull may return no more of them than record.Hull holds.
  std::ranges::copy(hull, record.Hull.begin());
  record.HullCount = static_cast<int>(hull.size());
  record.IsOpaque = std::ranges::all_of(picture.Pixels, [](const Rgba& pixel) { return pixel[3] == 255; }) ? 1 : 0;
  return {record, picture};
}

}  // namespace

std::vector<BakedSprite> BakeSprites(const fs::path& folder, const fs::path& cache) {
  // Keyed by bare name, which also names the record and the cached PNG, so names must be unique
  // across subfolders. The map's order makes the result independent of the order in which the
  // folder is listed.
  std::map<fs::path, fs::path> files;
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    // Only SVG files reach emplace; its `second` is false when the name is taken, which leads to
    // the throw.
    if (file.extension() != ".svg" || files.emplace(file.stem(), file).second) continue;
    throw std::runtime_error(file.string() + ": another sprite has the same name");
  }
  fs::create_directories(cache);
  std::vector<BakedSprite> sprites;
  sprites.reserve(files.size());
  for (const auto& [name, file] : files) sprites.push_back(BakeSprite(file, cache));
  return sprites;
}

Bitmap ReadPng(const fs::path& path) {
  int width = 0;
  int height = 0;
  // Asking for 4 channels gives RGBA whatever the file holds, as the memcpy below needs. The
  // deleter frees the pixels on every way out.
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(path.c_str(), &width, &height, nullptr, 4),
                                                         stbi_image_free);
  if (!pixels) throw std::runtime_error(path.string() + ": expected a PNG file");
  Bitmap bitmap(width, height);
  std::memcpy(bitmap.Pixels.data(), pixels.get(), bitmap.Pixels.size() * sizeof(Rgba));
  return bitmap;
}

}  // namespace hexfold::baker
