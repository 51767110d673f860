/*
 * Implements file access with POSIX calls for reading, writing and syncing, and with
 * std::filesystem for the rest. An OpenFile owns one descriptor from its constructor to Close or
 * its destructor. Its reads, writes and syncs run through Try, which repeats an interrupted call
 * and throws on other errors. Writers receive the object locked and emptied, while Read and
 * SyncFolder use a temporary that closes when their statement ends.
 */
#include "engine/platform/posix_files.hpp"

#include <array>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace hexfold::inline engine {

namespace {

class OpenFile final : public IWritableFile {
 public:
  // A file made here is open to its owner alone (0600), and O_CLOEXEC keeps the descriptor out of
  // programs started by exec.
  OpenFile(std::filesystem::path path, int flags)
      : _path(std::move(path)), _descriptor(Try([&] { return open(_path.c_str(), flags | O_CLOEXEC, 0600); })) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() override {
    if (_descriptor >= 0) close(_descriptor);
  }

  // The lock comes first, so that a second writer never empties what the first is writing.
  void LockAndEmpty() {
    // Only a lock held through another open of the file counts as a failure. On other errors,
    // writing goes on without the lock.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) < 0 && errno == EWOULDBLOCK) Fail();
    Try([&] { return ftruncate(_descriptor, 0); });
  }

  std::string ReadToEnd() {
    std::string bytes;
    std::array<char, 16384> block{};
    // A read of 0 bytes means the end of the file and ends the loop; a short read just appends
    // less.
    while (const auto count = Try([&] { return read(_descriptor, block.data(), block.size()); })) {
      bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    return bytes;
  }

  void Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      // A call may take fewer bytes than offered: if 4096 of 10000 are taken, the next round
      // offers the other 5904.
      const auto count = Try([&] { return write(_descriptor, bytes.data(), bytes.size()); });
      bytes.remove_prefix(static_cast<std::size_t>(count));
    }
  }

  void Sync() override {
    Try([&] { return fsync(_descriptor); });
  }

  // The descriptor is gone even when the call fails, so it is never repeated.
  void Close() override {
    // The member becomes -1 before the result is checked, so the destructor does not close the
    // number again when Fail throws.
    if (close(std::exchange(_descriptor, -1)) < 0 && errno != EINTR) Fail();
  }

 private:
  [[noreturn]] void Fail() const { throw std::system_error(errno, std::generic_category(), _path.native()); }

  template <class Call>
  auto Try(const Call& call) const -> decltype(call()) {
    while (true) {
      if (const auto result = call(); result >= 0) return result;
      if (errno != EINTR) Fail();
    }
  }

  // Declared before the descriptor because members are initialised in this order, and both opening
  // and Fail need the path.
  std::filesystem::path _path;
  int _descriptor;
};

}  // namespace

bool PosixFiles::Exists(const Path& path) {
  std::error_code unreachable;
  // With an error code passed in, a path that cannot be examined gives false instead of an
  // exception.
  return std::filesystem::exists(path, unreachable);
}

std::string PosixFiles::Read(const Path& file) { return OpenFile(file, O_RDONLY).ReadToEnd(); }

void PosixFiles::CreateFolder(const Path& folder) { std::filesystem::create_directories(folder); }

std::unique_ptr<IWritableFile> PosixFiles::OpenForWriting(const Path& file) {
  // O_TRUNC is left out on purpose: emptying must wait for the lock. If locking throws, the
  // unique_ptr closes the file.
  auto output = std::make_unique<OpenFile>(file, O_WRONLY | O_CREAT);
  output->LockAndEmpty();
  return output;
}

void PosixFiles::Move(const Path& from, const Path& to) { std::filesystem::rename(from, to); }

void PosixFiles::Copy(const Path& from, const Path& to) {
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

void PosixFiles::Remove(const Path& file) { std::filesystem::remove(file); }

// A sync of the folder itself makes its entries durable, such as a name that Move has just
// changed.
void PosixFiles::SyncFolder(const Path& folder) { OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync(); }

}  // namespace hexfold::inline engine
