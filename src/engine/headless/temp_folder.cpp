/*
 * Makes a uniquely named folder under the system's temporary path, reads and writes files below
 * it, and deletes the tree on destruction.
 */
#include "engine/headless/temp_folder.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace hexfold::inline engine {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "hexfold-XXXXXX";
  // `mkdtemp` replaces the X's in place, so `pattern` holds the real name only after this call.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("Cannot make a temporary folder.");
  _path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // With an error code to fill, a failed removal does not throw out of the destructor.
  std::filesystem::remove_all(_path, ignored);
}

void TempFolder::Write(const std::filesystem::path& file, std::string_view bytes) const {
  std::filesystem::create_directories((_path / file).parent_path());
  std::ofstream(_path / file, std::ios::binary) << bytes;
}

std::string TempFolder::Read(const std::filesystem::path& file) const {
  std::ifstream stream(_path / file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace hexfold::inline engine
