// Bakes the art and the font into the files that engine/render/atlas_format.hpp describes.

#include <future>
#include <iostream>

#include "baker/glyphs.hpp"
#include "baker/packing.hpp"
#include "baker/sprites.hpp"

namespace hexfold::baker {
namespace {

namespace fs = std::filesystem;

// Writes the lists one after another as raw memory, with no lengths or separators, so a reader has
// to know the counts and the exact layout of the records.
template <class... Records>
void WriteRecords(const fs::path& path, const std::vector<Records>&... lists) {
  std::ofstream stream(path, std::ios::binary);
  (stream.write(reinterpret_cast<const char*>(lists.data()),
                static_cast<std::streamsize>(lists.size() * sizeof(Records))),
   ...);
  // A file that could not be opened also ends up here, because the stream stays in its failed
  // state through the writes.
  if (!stream.flush()) throw std::runtime_error(path.string() + ": the file cannot be written");
}

template <class Baked>
auto RecordsOf(const std::vector<Baked>& items) {
  std::vector<decltype(Baked::Record)> records;
  records.reserve(items.size());
  for (const Baked& item : items) records.push_back(item.Record);
  return records;
}

void WriteIcon(const fs::path& png, const fs::path& output) {
  const Bitmap icon = ReadPng(png);
  // The raw file carries no dimensions, so a different size could not be noticed when it is read.
  if (icon.Width != kAppIconSize || icon.Height != kAppIconSize) {
    throw std::runtime_error("app_icon.svg: expected a square of " + std::to_string(kAppIconSize));
  }
  WriteRecords(output / "app_icon.rgba", icon.Pixels);
  fs::copy_file(png, output / "app_icon.png", fs::copy_options::overwrite_existing);
}

void Bake(const fs::path& art, const fs::path& fontFile, const fs::path& cache, const fs::path& output) {
  // The font is baked on a second thread while the sprites are baked on this one. An exception
  // from it is thrown again by get.
  auto fontUnderWay = std::async(std::launch::async, BakeFont, fontFile);
  std::vector<BakedSprite> sprites = BakeSprites(art, cache);
  BakedFont font = fontUnderWay.get();

  std::vector<PackingItem> items;
  items.reserve(sprites.size() + font.Glyphs.size());
  // The items point into sprites and font.Glyphs, so neither vector may grow or move until Pack is
  // done.
  for (BakedSprite& sprite : sprites) items.push_back({&sprite.Picture, &sprite.Record.Region});
  for (BakedGlyph& glyph : font.Glyphs) {
    // Blank glyphs such as the space have no pixels and take no room in the atlas, but their
    // records are still written.
    if (glyph.Picture.Width > 0) items.push_back({&glyph.Picture, &glyph.Record.Region});
  }
  const Bitmap atlas = Pack(items);

  fs::create_directories(output);
  WriteRecords(output / "atlas_full.rgba", atlas.Pixels);
  WriteRecords(output / "atlas_half.rgba", Halve(atlas).Pixels);
  WriteIcon(cache / "app_icon.png", output);
  const AtlasHeader header{atlas.Width, atlas.Height, static_cast<int>(sprites.size()),
                           static_cast<int>(font.Glyphs.size()), font.CapHeight};
  // The header comes first because its counts tell where the following lists end. Kerning needs no
  // count of its own: 3 glyphs make 9 values. The records are copied here, after Pack has had the
  // pointers to their regions.
  WriteRecords(output / "atlas.index", std::vector{header}, RecordsOf(sprites), RecordsOf(font.Glyphs), font.Kerning);
}

}  // namespace
}  // namespace hexfold::baker

int main(int argc, char** argv) {
  // The program's own name counts as well, so four arguments make five. The exit code is 2 for
  // wrong usage, 1 for a failed bake and 0 for success.
  if (argc != 5) {
    std::cerr << "usage: baker ART_FOLDER FONT_FILE CACHE_FOLDER OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    hexfold::baker::Bake(argv[1], argv[2], argv[3], argv[4]);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "baker: " << error.what() << '\n';
    return 1;
  }
}
