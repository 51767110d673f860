/*
 * Asks Fault before passing a step on to the real files, and throws the error it names as
 * std::system_error with the path. A file opened for writing comes back as an Output, which asks
 * again on each write, sync and close, so a fault set after opening still strikes. Syncing is only
 * asked about and never done.
 */
#include "engine/headless/faulty_files.hpp"

namespace hexfold::inline engine {

// Refers back to the FaultyFiles that opened it and must not outlive it.
class FaultyFiles::Output final : public IWritableFile {
 public:
  Output(FaultyFiles& files, Path path)
      : _files(files), _path(std::move(path)), _real(files._real.OpenForWriting(_path)) {}

  void Write(std::string_view bytes) override {
    // Of 5 bytes, 2 are written before the question and the other 3 only if no fault comes.
    _real->Write(bytes.substr(0, bytes.size() / 2));
    _files.Check(FileOperation::Write, _path);
    _real->Write(bytes.substr(bytes.size() / 2));
  }
  // Nothing played headless has to outlast a power cut, and waiting for the disk would take most of its time.
  void Sync() override { _files.Check(FileOperation::Sync, _path); }
  void Close() override {
    // The real file is closed first, so even a failing close leaves no file open.
    _real->Close();
    _files.Check(FileOperation::Close, _path);
  }

 private:
  FaultyFiles& _files;
  Path _path;
  // Opened with `_path`, so it has to be declared after it.
  std::unique_ptr<IWritableFile> _real;
};

void FaultyFiles::Fail(FileOperation operation, std::errc error) {
  // Replaces whatever Fault was set before, so a second call ends the first failure.
  Fault = [operation, error](FileOperation step, const Path&) { return step == operation ? error : kNoFault; };
}

void FaultyFiles::Check(FileOperation operation, const Path& path) const {
  const std::errc error = Fault ? Fault(operation, path) : kNoFault;
  if (error != kNoFault) throw std::system_error(std::make_error_code(error), path.native());
}

std::string FaultyFiles::Read(const Path& file) {
  Check(FileOperation::Read, file);
  return _real.Read(file);
}

void FaultyFiles::CreateFolder(const Path& folder) {
  Check(FileOperation::CreateFolder, folder);
  _real.CreateFolder(folder);
}

std::unique_ptr<IWritableFile> FaultyFiles::OpenForWriting(const Path& file) {
  Check(FileOperation::Open, file);
  return std::make_unique<Output>(*this, file);
}

void FaultyFiles::Move(const Path& from, const Path& to) {
  Check(FileOperation::Move, from);
  _real.Move(from, to);
}

void FaultyFiles::Copy(const Path& from, const Path& to) {
  Check(FileOperation::Copy, from);
  _real.Copy(from, to);
}

void FaultyFiles::Remove(const Path& file) {
  Check(FileOperation::Remove, file);
  _real.Remove(file);
}

void FaultyFiles::SyncFolder(const Path& folder) { Check(FileOperation::SyncFolder, folder); }

}  // namespace hexfold::inline engine
