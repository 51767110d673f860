/*
 * Reads and writes the save through three paths: the file, its backup and a temporary file.
 * Reading notes in `_damage` which copies were unusable, and the next SaveFile lets SwapIn choose
 * by that note what may be overwritten. So the read belongs before the first save: without it,
 * whatever file is on disk is treated as good and moved over the backup.
 */
#include "foundation/storage/file_in_out_controller.hpp"

#include <stdexcept>

#include "engine/base/log.hpp"
#include "engine/platform/files.hpp"
#include "foundation/storage/string_zip.hpp"

namespace hexfold::inline foundation {

namespace {

// A file system that cannot flush at all is no reason to lose the save. Any other failure is a failed write.
void FlushToDevice(const std::function<void()>& flush) {
  try {
    flush();
  } catch (const std::system_error& error) {
    if (!IsUnsupported(error)) throw;
    Log::Warning("Save file flush to disk is unavailable: {0}", error.what());
  }
}

}  // namespace

// The suffixes go onto the whole file name, so all three lie in one folder and the swap needs only
// renames within it.
FileInOutController::FileInOutController(IFileSystem& files, Path filePath, HashType hashType)
    : _files(files),
      _file(std::move(filePath)),
      _temp(_file.string() + ".tmp"),
      _backup(_file.string() + ".bak"),
      _hashType(hashType) {}

std::optional<std::string> FileInOutController::ReadFileAsText(const Validator& validator, bool isRewrite) {
  // Nothing is read here, so `_damage` keeps its value and the files stay as they are until the
  // next save.
  if (isRewrite) return std::string(DefaultContent);
  if (auto content = TryReadValid(_file, validator)) return content;

  if (auto content = TryReadValid(_backup, validator)) {
    Log::Warning("Save file is unreadable, recovered from backup: {0}", _backup.string());
    _damage = Damage::File;
    return content;
  }
  // TryReadValid returns none for a missing file as well as a bad one. This check tells a first
  // launch, which gets the defaults, from a loss, which must not look like one.
  if (_files.Exists(_file) || _files.Exists(_backup)) {
    Log::Error("Save file and its backup are both unreadable: {0}", _file.string());
    _damage = Damage::FileAndBackup;
    return std::nullopt;
  }
  Log::Info("No save file found, starting from defaults: {0}", _file.string());
  return std::string(DefaultContent);
}

bool FileInOutController::SaveFile(const std::string& content, bool isZip) {
  try {
    _files.CreateFolder(_file.parent_path());
    WriteFlushed(_temp, isZip ? StringZip::GetZip(content, _hashType) : content);
    SwapIn();
    // The renames are entries in the folder, so the folder is flushed after them.
    FlushToDevice([this] { _files.SyncFolder(_file.parent_path()); });
    return true;
  } catch (const std::exception& error) {
    Log::Error("Error pushed save to file: {0}", error.what());
    return false;
  }
}

std::optional<std::string> FileInOutController::TryReadValid(const Path& path, const Validator& validator) {
  if (!_files.Exists(path)) return std::nullopt;
  try {
    const std::string stored = ReadText(_files, path);
    // Empty text passes through GetUnzip unchanged, so it still reaches its own message below. A
    // hash mismatch throws and ends in the catch, which makes the copy unreadable.
    std::string content = StringZip::GetUnzip(stored, _hashType);
    if (stored.empty()) {
      Log::Error("Save file is empty: {0}", path.string());
    } else if (content.empty()) {
      Log::Error("Save file unpacked to nothing: {0}", path.string());
    } else if (validator && !validator(content)) {
      Log::Error("Save file failed validation: {0}", path.string());
    } else {
      return content;
    }
  } catch (const std::exception& error) {
    Log::Error("Error reading file {0}: {1}", path.string(), error.what());
  }
  return std::nullopt;
}

void FileInOutController::WriteFlushed(const Path& path, std::string_view content) {
  const auto output = _files.OpenForWriting(path);
  output->Write(content);
  FlushToDevice([&output] { output->Sync(); });
  output->Close();
}

void FileInOutController::SwapIn() {
  if (_damage == Damage::FileAndBackup) {
    // With both moved away, the new file goes in by the plain move below. If that move throws,
    // `_damage` stays set and a later save finds nothing left to set aside.
    SetAside(_file);
    SetAside(_backup);
  }

  // Also the way when the file was missing and the backup was read: the backup is left untouched.
  if (!_files.Exists(_file)) {
    _files.Move(_temp, _file);
  } else if (_damage == Damage::File) {
    // The backup is the only good copy, so the damaged file may take its place only once the new one stands.
    const Path waiting = _file.string() + ".old";
    _files.Move(_file, waiting);
    _files.Move(_temp, _file);
    // Cleared before the last move: the file is good from here on, so if that move throws, the
    // next save must treat it as the version to back up.
    _damage = Damage::None;
    _files.Move(waiting, _backup);
  } else {
    ReplaceWithBackup();
  }
  _damage = Damage::None;
}

void FileInOutController::ReplaceWithBackup() {
  try {
    // Until the second move there is no file, but the backup holds the previous version and a read
    // would find it.
    _files.Move(_file, _backup);
  } catch (const std::system_error& error) {
    // Some file systems cannot rename onto a file that exists.
    if (!IsUnsupported(error) && error.code() != std::errc::file_exists) throw;
    Log::Warning("File.Replace is unavailable, falling back to move: {0}", error.what());
    // The copy is flushed before the original is removed, so one whole version exists throughout.
    WriteFlushed(_backup, _files.Read(_file));
    _files.Remove(_file);
  }
  _files.Move(_temp, _file);
}

// What we cannot read, a person or a later version still may.
void FileInOutController::SetAside(const Path& path) {
  if (!_files.Exists(path)) return;
  Path aside = path.string() + ".corrupt";
  // Earlier finds are kept: "save.corrupt" is followed by "save.2.corrupt", then "save.3.corrupt".
  for (int number = 2; _files.Exists(aside); ++number) aside = Format("{0}.{1}.corrupt", path.string(), number);
  _files.Move(path, aside);
}

}  // namespace hexfold::inline foundation
