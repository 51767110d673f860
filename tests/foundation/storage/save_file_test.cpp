/*
 * Checks that a saved file survives damage, failing file operations and a killed process. Each
 * test writes numbered versions through a controller, then starts a new one on the same folder and
 * asks which version it finds. The controller keeps the previous version in data.bak and falls
 * back to it when data is unreadable. Versions can be rebuilt from their number, so a text that
 * was cut or altered is told from a whole one.
 */
#include <csignal>
#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/random.hpp"
#include "engine/headless/faulty_files.hpp"
#include "engine/headless/temp_folder.hpp"
#include "foundation/storage/file_in_out_controller.hpp"
#include "foundation/utilities/text.hpp"
#include "support/log_watch.hpp"

namespace hexfold {

namespace {

// Long enough that a kill or a full disk can cut it in two.
std::string Version(int number) { return Format(R"({{"v":{0},"pad":"{1}"}})", number, std::string(6000, '.')); }

// The number starts after the five characters {"v": and ends at the first comma, so
// {"v":12,"pad"... gives 12. Text without a number there gives -1.
int NumberOf(const std::string& text) {
  const int number =
      ParseNumber<int>(Split(text, ',').front().substr(std::min<std::size_t>(5, text.size()))).value_or(-1);
  // Comparing with the rebuilt version catches a file whose number is readable but whose padding
  // was cut short.
  return text == Version(number) ? number : -1;
}

bool IsWhole(const std::string& text) { return NumberOf(text) >= 0; }

class SaveFileTest : public testing::Test {
 protected:
  // The file as a launch leaves it: read once.
  FileInOutController Launch(IFileSystem& files) {
    FileInOutController file(files, _folder.Path() / "data", HashType::SHA256);
    _found = file.ReadFileAsText(IsWhole);
    return file;
  }

  // The version that a launch would find now.
  int Found() {
    // Reads through a file system of its own, so a fault still set in _files can't disturb the
    // check.
    PosixFiles sound;
    Launch(sound);
    // Takes the validation errors without counting them, since a damaged main file is a normal
    // find here.
    _log.TakeErrors("Save file failed validation");
    return NumberOf(_found.value_or(""));
  }

  void Lay(const std::string& file, const std::string& backup) {
    // Everything goes, not just the two files, so nothing left by an earlier attempt can affect
    // this one.
    std::filesystem::remove_all(_folder.Path());
    _folder.Write("data", file);
    _folder.Write("data.bak", backup);
  }

  LogWatch _log;
  TempFolder _folder;
  FaultyFiles _files;
  std::optional<std::string> _found;
};

TEST_F(SaveFileTest, KeepsTheVersionBeforeAndFallsBackToIt) {
  auto file = Launch(_files);
  // With no file at all, a launch yields this default document, which IsWhole would reject, and
  // writes nothing to the folder.
  EXPECT_EQ(_found, R"({"version":"1"})");
  EXPECT_TRUE(std::filesystem::is_empty(_folder.Path()));
  EXPECT_TRUE(file.SaveFile(Version(1), true));
  EXPECT_TRUE(file.SaveFile(Version(2), false));
  // A byte order mark before plain text must not make the file unreadable. At this point data
  // holds version 2 and data.bak the packed version 1.
  _folder.Write("data", "\xEF\xBB\xBF" + _folder.Read("data"));
  EXPECT_EQ(Found(), 2);

  _folder.Write("data", "");
  EXPECT_EQ(Found(), 1);
  EXPECT_EQ(_log.TakeErrors("Save file is empty: "), 1);
  EXPECT_EQ(_log.TakeWarnings("Save file is unreadable, recovered from backup: "), 1);
}

// The first round takes the plain .corrupt names, so the second has to number its own: "new file"
// goes to data.2.corrupt and "old file" stays where it was.
TEST_F(SaveFileTest, TwoUnreadableFilesAreSetAsideAndNeverOverEarlierOnes) {
  for (const std::string age : {"old", "new"}) {
    _folder.Write("data", age + " file");
    _folder.Write("data.bak", age + " backup");
    auto file = Launch(_files);
    EXPECT_EQ(_found, std::nullopt);
    EXPECT_EQ(_log.TakeErrors("Save file and its backup are both unreadable: "), 1);
    EXPECT_TRUE(file.SaveFile(Version(1), false) && file.SaveFile(Version(2), false));
    EXPECT_EQ(Found(), 2);
  }
  EXPECT_EQ(_folder.Read("data.corrupt"), "old file");
  EXPECT_EQ(_folder.Read("data.bak.corrupt"), "old backup");
  EXPECT_EQ(_folder.Read("data.2.corrupt"), "new file");
  EXPECT_EQ(_folder.Read("data.bak.2.corrupt"), "new backup");
}

TEST_F(SaveFileTest, WhatAFileSystemDoesNotOfferIsOnlyAWarning) {
  Lay(Version(2), Version(1));
  // Refuses each Sync, but a Move only when the path given is data itself, so other moves still
  // work.
  _files.Fault = [](FileOperation step, const std::filesystem::path& path) {
    const bool replaces = step == FileOperation::Move && path.filename() == "data";
    return step == FileOperation::Sync || replaces ? std::errc::not_supported : FaultyFiles::kNoFault;
  };
  EXPECT_TRUE(Launch(_files).SaveFile(Version(3), false));
  EXPECT_GE(_log.TakeWarnings("Save file flush to disk is unavailable: "), 1);
  EXPECT_EQ(_log.TakeWarnings("File.Replace is unavailable, falling back to move: "), 1);
  EXPECT_EQ(Found(), 3);
  EXPECT_EQ(NumberOf(_folder.Read("data.bak")), 2);
}

TEST_F(SaveFileTest, NoGoodCopyIsLostWhicheverOperationFails) {
  // Both starts have version 2 as their newest good copy, once in data and once only in the
  // backup.
  const std::pair<std::string, std::string> kStarts[] = {{Version(2), Version(1)}, {"damaged", Version(2)}};
  for (const auto& [good, backup] : kStarts) {
    for (const std::errc error :
         {std::errc::no_space_on_device, std::errc::io_error, std::errc::read_only_file_system}) {
      for (const bool isForGood : {false, true}) {
        int failing = 0;
        // Breaks operation 0, then 1, and so on, each time from a fresh start. The loop ends when
        // a save finishes before it reaches the chosen operation.
        for (;; ++failing) {
          SCOPED_TRACE(Format("operation {0}, for good: {1}, from '{2}'", failing, isForGood, good.substr(0, 7)));
          Lay(good, backup);
          _files.Fault = nullptr;
          auto file = Launch(_files);
          int count = 0;
          std::optional<FileOperation> broken;
          _files.Fault = [&](FileOperation step, const auto&) {
            // The chosen operation fails once. If the fault is for good, later operations of the
            // same kind fail too, so the second save below can't succeed either.
            if (count++ != failing && !(isForGood && step == broken)) return FaultyFiles::kNoFault;
            broken = step;
            return error;
          };

          const bool isSaved = file.SaveFile(Version(3), false);
          ASSERT_EQ(isSaved, !broken) << "a failure must be reported";
          if (isSaved) break;
          if (isForGood) EXPECT_FALSE(file.SaveFile(Version(3), false));
          EXPECT_EQ(_log.TakeErrors("Error pushed save to file: "), isForGood ? 2 : 1);
          EXPECT_THAT(Found(), testing::AnyOf(2, 3));
          // Relies on the order of the FileOperation values: a failure in a kind that comes before
          // Move must leave both files exactly as they were.
          if (*broken < FileOperation::Move)
            EXPECT_TRUE(_folder.Read("data") == good && _folder.Read("data.bak") == backup);

          _files.Fault = nullptr;
          // The same controller must be able to save again once the fault is gone, without a new
          // launch.
          EXPECT_TRUE(file.SaveFile(Version(4), false));
          EXPECT_EQ(Found(), 4);
        }
        // Shows that the loop really broke at least eight different operations and did not end on
        // an early success.
        EXPECT_GE(failing, 8);
        EXPECT_EQ(Found(), 3);
      }
    }
  }
}

// HEXFOLD_SAVE_KILLS=1000 gives the long run.
TEST_F(SaveFileTest, AKilledProcessLeavesItsLastSaveOrTheOneUnderWay) {
  const char* wish = std::getenv("HEXFOLD_SAVE_KILLS");
  const int kills = ParseNumber<int>(wish != nullptr ? wish : "40").value();
  Random random(1);
  PosixFiles disk;
  int version = 0;
  // Gives the first child a version 0 to find.
  ASSERT_TRUE(Launch(disk).SaveFile(Version(version), false));

  for (int i = 0; i < kills; ++i) {
    std::array<int, 2> channel{};
    ASSERT_EQ(pipe(channel.data()), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Tells of each completed save, and first of the one that it found.
      auto file = Launch(disk);
      // The child leaves this loop only when a write or a save fails. It then exits by itself
      // instead of by the signal, which the parent detects through WIFSIGNALED.
      while (write(channel[1], &version, sizeof version) > 0 && file.SaveFile(Version(version + 1), i % 2 == 0)) {
        ++version;
      }
      // Skips destructors and exit handlers, so the child doesn't tear down the fixture that the
      // parent still uses.
      _exit(EXIT_FAILURE);
    }
    // While the parent held this end open, the draining read below would never see the end of the
    // pipe.
    close(channel[1]);
    int completed = 0;
    // Waits until the child has launched and reported its first version, so the kill falls among
    // its saves.
    ASSERT_GT(read(channel[0], &completed, sizeof completed), 0);
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 8000)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Reads what the child reported before it died. At the end of the pipe read leaves completed
    // alone, so it holds the last number.
    while (read(channel[0], &completed, sizeof completed) > 0) {
    }
    close(channel[0]);

    ASSERT_TRUE(WIFSIGNALED(status)) << "a save failed before kill " << i;
    Launch(disk);
    version = NumberOf(_found.value_or(""));
    // If 7 was reported last, the disk may hold 7, or 8 when the kill came after that save took
    // effect but before its report.
    ASSERT_THAT(version, testing::AnyOf(completed, completed + 1)) << "after kill " << i;
  }
  EXPECT_GT(version, 0) << "no save was ever completed";
}

}  // namespace

}  // namespace hexfold
