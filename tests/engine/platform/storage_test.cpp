/*
 * Checks that preferences and files survive quitting, failing disk operations, damaged content and
 * a second writer. The tests build a new Preferences over the same folder to see what has really
 * reached the disk, apart from what the running one holds in memory.
 */
#include "support/platform_test.hpp"

namespace hexfold {
namespace {

using StorageTest = PlatformTest;

TEST_F(StorageTest, PreferencesKeepTheirTypesOverAQuit) {
  _platform.Prefs().SetString("text", "Привіт \"5\"");
  _platform.Prefs().SetInt("whole", -5);
  _platform.Prefs().SetFloat("fraction", 1);
  _engine.Quit();

  const Preferences again(_platform.Files(), _data.Path());
  EXPECT_EQ(again.GetString("text"), "Привіт \"5\"");
  EXPECT_EQ(again.GetInt("whole"), -5);
  EXPECT_EQ(again.GetFloat("fraction"), 1);
  // A key that holds another type yields the caller's default, as a missing one does.
  EXPECT_EQ(again.GetInt("text", 7), 7);
  EXPECT_FALSE(again.HasKey("missing"));
}

TEST_F(StorageTest, AFailedSaveKeepsTheOldPreferencesAndTheNextOneMakesUpForIt) {
  using enum FileOperation;
  Preferences& preferences = _platform.Prefs();
  const auto stored = [this] { return Preferences(_platform.Files(), _data.Path()).GetInt("n"); };
  int n = 0;
  // Each round breaks one step of saving, so the old number must still be on disk afterwards.
  for (const FileOperation step : {CreateFolder, Open, Write, Sync, Close, Move}) {
    SCOPED_TRACE(ToString(step));
    preferences.SetInt("n", n + 1);
    _platform.Files().Fail(step, std::errc::no_space_on_device);
    EXPECT_THROW(preferences.Save(), std::system_error);
    EXPECT_EQ(stored(), n);

    // A disk that does not support syncing must not fail the save. The value is not set again, so
    // this also shows that the failed save left it waiting to be written.
    _platform.Files().Fail(Sync, std::errc::not_supported);
    preferences.Save();
    EXPECT_EQ(stored(), ++n);
  }
}

TEST_F(StorageTest, UnreadablePreferencesAreSetAsideAndNeverOverAnEarlierFile) {
  // The first text is cut off, while the second is valid JSON but not an object. Both are set
  // aside, the second under a new number so that the first copy survives.
  for (const char* damaged : {"{\"n\": ", "[1]"}) {
    _data.Write(Preferences::kFileName, damaged);
    EXPECT_FALSE(Preferences(_platform.Files(), _data.Path()).HasKey("n"));
  }
  EXPECT_EQ(_log.TakeWarnings("unreadable"), 2);
  EXPECT_EQ(_data.Read("preferences.json.corrupt"), "{\"n\": ");
  EXPECT_EQ(_data.Read("preferences.json.corrupt2"), "[1]");
}

TEST_F(StorageTest, ASecondWriterIsRefusedAndEmptiesNothing) {
  PosixFiles files;
  // Must stay open through the second attempt, which has to be refused before it truncates the
  // file.
  const auto first = files.OpenForWriting(_data.Path() / "file");
  first->Write("mine");
  first->Sync();
  EXPECT_THROW(files.OpenForWriting(_data.Path() / "file"), std::system_error);
  EXPECT_EQ(files.Read(_data.Path() / "file"), "mine");
}

}  // namespace
}  // namespace hexfold
