#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace hexfold::inline engine {

// A fresh folder that is removed with all it holds.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return _path; }
  // Makes the folders on the way.
  void Write(const std::filesystem::path& file, std::string_view bytes) const;
  std::string Read(const std::filesystem::path& file) const;

 private:
  std::filesystem::path _path;
};

}  // namespace hexfold::inline engine
