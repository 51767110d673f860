#pragma once

// The save as a file, with the version before it as "<file>.bak". A write goes to "<file>.tmp", is flushed to the
// device and only then swapped in by renames, so that a crash or a failure at any step leaves a good copy to be read.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/save/save_settings.hpp"

namespace hexfold::inline engine {
class IFileSystem;
}

namespace hexfold::inline foundation {

class FileInOutController {
 public:
  using Path = std::filesystem::path;
  using Validator = std::function<bool(const std::string&)>;

  static constexpr std::string_view DefaultContent = R"({"version":"1"})";

  FileInOutController(IFileSystem& files, Path filePath, HashType hashType);

  // The file, else its backup, plain or packed. The default content when neither exists; none when neither is readable.
  std::optional<std::string> ReadFileAsText(const Validator& validator, bool isRewrite = false);
  // False, after an error in the log, unless the content is safely in place.
  bool SaveFile(const std::string& content, bool isZip);

 private:
  // What the read could not use. It decides what the next write may overwrite.
  enum class Damage { None, File, FileAndBackup };

  std::optional<std::string> TryReadValid(const Path& path, const Validator& validator);
  void WriteFlushed(const Path& path, std::string_view content);
  void SwapIn();
  void ReplaceWithBackup();
  void SetAside(const Path& path);

  IFileSystem& _files;
  Path _file;
  Path _temp;
  Path _backup;
  HashType _hashType;
  Damage _damage = Damage::None;
};

}  // namespace hexfold::inline foundation
