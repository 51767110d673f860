#pragma once

// Files, in steps small enough to build a save that survives a crash at any one of them. Every failure is a
// `std::system_error` whose code compares with `std::errc`.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace hexfold::inline engine {

class IWritableFile {
 public:
  // Closes a file that is still open, and ignores how that went.
  virtual ~IWritableFile() = default;

  // All of the bytes, unbuffered.
  virtual void Write(std::string_view bytes) = 0;
  // Through to the storage device. See `IsUnsupported`.
  virtual void Sync() = 0;
  virtual void Close() = 0;
};

class IFileSystem {
 public:
  using Path = std::filesystem::path;

  virtual ~IFileSystem() = default;

  virtual bool Exists(const Path& path) = 0;
  virtual std::string Read(const Path& file) = 0;
  // With its parents. A folder that is there already is no failure.
  virtual void CreateFolder(const Path& folder) = 0;
  // Creates or empties the file. Fails while another writer has it open.
  virtual std::unique_ptr<IWritableFile> OpenForWriting(const Path& file) = 0;
  // In one step, replacing a file at `to`.
  virtual void Move(const Path& from, const Path& to) = 0;
  // Replaces a file at `to`.
  virtual void Copy(const Path& from, const Path& to) = 0;
  // A file that is not there is no failure.
  virtual void Remove(const Path& file) = 0;
  // Makes the moves within the folder last. See `IsUnsupported`.
  virtual void SyncFolder(const Path& folder) = 0;
};

// Whether the file system simply does not offer the operation, as opposed to having lost data.
bool IsUnsupported(const std::system_error& error);

// A UTF-8 file's text, without the byte-order mark that an editor may have put in front.
std::string ReadText(IFileSystem& files, const std::filesystem::path& file);

// After a crash the file holds either its old bytes or the new ones. Makes the folder on the way.
void WriteAtomically(IFileSystem& files, const std::filesystem::path& file, std::string_view bytes);

}  // namespace hexfold::inline engine
