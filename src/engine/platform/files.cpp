/*
 * Reads text and replaces files through IFileSystem. A save goes to a temporary file beside the
 * target, is synced and closed, and only then moved over the old one; moving before the sync could
 * leave incomplete bytes under the real name after a crash. A sync that the file system does not
 * offer is skipped, while other errors reach the caller.
 */
#include "engine/platform/files.hpp"

namespace hexfold::inline engine {

namespace {

template <class Step>
void IfSupported(const Step& step) {
  try {
    step();
  } catch (const std::system_error& error) {
    if (!IsUnsupported(error)) throw;
  }
}

}  // namespace

bool IsUnsupported(const std::system_error& error) {
  // fsync answers "invalid argument" for a file that cannot be synchronised.
  return error.code() == std::errc::not_supported || error.code() == std::errc::function_not_supported ||
         error.code() == std::errc::invalid_argument;
}

std::string ReadText(IFileSystem& files, const std::filesystem::path& file) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::string text = files.Read(file);
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

void WriteAtomically(IFileSystem& files, const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path temporary = file.string() + ".tmp";
  files.CreateFolder(file.parent_path());
  const auto output = files.OpenForWriting(temporary);
  output->Write(bytes);
  IfSupported([&] { output->Sync(); });
  output->Close();
  files.Move(temporary, file);
  // Until the folder is synced, a crash could still undo the move.
  IfSupported([&] { files.SyncFolder(file.parent_path()); });
}

}  // namespace hexfold::inline engine
