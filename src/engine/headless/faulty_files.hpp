#pragma once

#include <functional>

#include "engine/base/describe.hpp"
#include "engine/platform/posix_files.hpp"

namespace hexfold::inline engine {

BOOST_DEFINE_ENUM_CLASS(FileOperation, Read, CreateFolder, Open, Write, Sync, Close, Move, Copy, Remove, SyncFolder)

// Real files, any step on which a test can watch or fail. A failing write leaves half of its bytes behind.
class FaultyFiles final : public IFileSystem {
 public:
  static constexpr std::errc kNoFault{};

  // Asked before each step; for a move or a copy the path is the source.
  std::function<std::errc(FileOperation, const Path&)> Fault;
  // Fails every such step from now on.
  void Fail(FileOperation operation, std::errc error);

  bool Exists(const Path& path) override { return _real.Exists(path); }
  std::string Read(const Path& file) override;
  void CreateFolder(const Path& folder) override;
  std::unique_ptr<IWritableFile> OpenForWriting(const Path& file) override;
  void Move(const Path& from, const Path& to) override;
  void Copy(const Path& from, const Path& to) override;
  void Remove(const Path& file) override;
  void SyncFolder(const Path& folder) override;

 private:
  class Output;

  void Check(FileOperation operation, const Path& path) const;

  PosixFiles _real;
};

}  // namespace hexfold::inline engine
