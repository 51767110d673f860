/*
 * Declares the IFileSystem that works on the real disk; it adds no state of its own, so an open
 * file lives entirely in the IWritableFile handed out.
 */
#pragma once

#include "engine/platform/files.hpp"

namespace hexfold::inline engine {

class PosixFiles : public IFileSystem {
 public:
  bool Exists(const Path& path) override;
  std::string Read(const Path& file) override;
  void CreateFolder(const Path& folder) override;
  std::unique_ptr<IWritableFile> OpenForWriting(const Path& file) override;
  void Move(const Path& from, const Path& to) override;
  void Copy(const Path& from, const Path& to) override;
  void Remove(const Path& file) override;
  void SyncFolder(const Path& folder) override;
};

}  // namespace hexfold::inline engine
