/*
 * Runs the save manager against a temporary folder, relaunching it to see what really reached the
 * disk. Values go either to a file or to preferences, where a comma-separated key list names the
 * entries that belong to the save. Tests pick the store by changing the settings before Relaunch,
 * which reads the data back. Damaged content is logged and skipped, or replaced by the backup, so
 * that good values survive.
 */
#include "foundation/save/save_manager.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "foundation/storage/preference_storage.hpp"
#include "support/platform_test.hpp"

namespace hexfold {

namespace {

class SaveManagerTest : public PlatformTest {
 protected:
  SaveManagerTest()
      : PlatformTest({{"SaveSettings.json", R"({"placeOfSafe": "FileSystem", "keyForPlayerPrefs": "keys"})"}}) {}

  // A new manager, with the preferences as they are on the disk.
  SaveManager& Relaunch() {
    // The old manager goes before the device is replaced. References from an earlier Relaunch are
    // dead after this line, and so are faults set on the old device's files.
    _save.reset();
    _device.emplace(_data.Path());
    _save.emplace(_assets, _lifecycle).InitializeAsync().Result();
    return *_save;
  }

  std::shared_ptr<SaveSettings> _settings = LoadAsset<SaveSettings>("SaveSettings");
  std::optional<HeadlessPlatform> _device;
  AssetProvider _assets;
  ApplicationLifecycleManager _lifecycle;
  // Declared last, so the manager is destroyed before the lifecycle, assets and device declared
  // above it.
  std::optional<SaveManager> _save;
};

TEST_F(SaveManagerTest, ValuesSurviveARelaunchInBothStoresAndEveryHashType) {
  int round = 0;
  for (const Enumerator& place : Enumerators(PlaceOfSafe{})) {
    for (const Enumerator& hash : Enumerators(HashType{})) {
      SCOPED_TRACE(Format("{0} {1}", place.Name, hash.Name));
      // Clearing the folder makes every combination a first start; the growing round number would
      // also expose a value left by the previous one.
      std::filesystem::remove_all(_data.Path());
      _settings->PlaceOfSafe = static_cast<PlaceOfSafe>(place.Value);
      _settings->HashType = static_cast<HashType>(hash.Value);
      _settings->IsZipForFileAndServer = _settings->PlaceOfSafe == PlaceOfSafe::FileSystem;

      EXPECT_TRUE(Relaunch().IsFirstStart());
      _save->SetFirstStart();
      _save->SetValue("coins", ++round);
      _save->SetValue("offers[1].until", std::int64_t{5'000'000'000});
      // The comma and quotes would break a store that mixed values into its key list or wrote them
      // unescaped.
      _save->SetValue("name", "Гравець, \"1\"");
      _save->Save();

      EXPECT_FALSE(Relaunch().IsFirstStart());
      EXPECT_EQ(_save->GetValue<int>("coins"), round);
      EXPECT_EQ(_save->GetValue<std::int64_t>("offers[1].until"), 5'000'000'000);
      EXPECT_EQ(_save->GetValue<std::string>("name"), "Гравець, \"1\"");
    }
  }
}

TEST_F(SaveManagerTest, WritesOnlyChangesAndOnlyWhenAskedPausedOrQuit) {
  // Saving before InitializeAsync is a logic error.
  EXPECT_THROW(SaveManager(_assets, _lifecycle).Save(), std::logic_error);
  SaveManager& save = Relaunch();
  int writes = 0;
  _device->Files().Fault = [&writes](FileOperation step, const auto&) {
    // Counting opened files counts writes, since a save opens one file; returning kNoFault lets
    // the step proceed.
    writes += step == FileOperation::Open ? 1 : 0;
    return FaultyFiles::kNoFault;
  };

  save.Save();
  save.SetValue("a", 1);
  // Resuming and losing focus do not save, and the lock holds back even an explicit Save, so the
  // change stays pending.
  _lifecycle.OnPause(false);
  _lifecycle.OnFocus(false);
  save.IsSaveLocked = true;
  save.Save();
  EXPECT_EQ(writes, 0);

  save.IsSaveLocked = false;
  _lifecycle.OnPause(true);
  // The pause has already written the change, so this Save finds nothing new and the count stays
  // at 1.
  save.Save();
  EXPECT_EQ(writes, 1);
  save.SetValue("a", 2);
  _lifecycle.OnQuit();
  EXPECT_EQ(writes, 2);
}

TEST_F(SaveManagerTest, AFailedWriteIsMadeUpForByTheNextSave) {
  Relaunch().SetValue("coins", 5);
  _device->Files().Fail(FileOperation::Write, std::errc::no_space_on_device);
  _save->Save();
  EXPECT_EQ(_log.TakeErrors("Error pushed save to file: "), 1);
  _device->Files().Fault = nullptr;
  // No value has changed since the failure, so this writes only if the failed save left its
  // changes marked as unsaved.
  _save->Save();
  EXPECT_EQ(Relaunch().GetValue<int>("coins"), 5);
}

TEST_F(SaveManagerTest, JsonThatIsNoObjectOrNestedWithoutBoundIsUnreadable) {
  for (const std::string& text :
       {std::string("[5]"), "{\"a\":" + std::string(200'000, '[') + std::string(200'000, ']') + "}"}) {
    _data.Write("data", text);
    _data.Write("data.bak", R"({"coins": 3})");
    EXPECT_EQ(Relaunch().GetValue<int>("coins"), 3);
    EXPECT_EQ(_log.TakeErrors("[SaveLoad] Save content is not valid json: "), 1);
    EXPECT_EQ(_log.TakeErrors("Save file failed validation: "), 1);
  }
}

TEST_F(SaveManagerTest, GapsInThePreferenceKeyListAreSkipped) {
  _settings->PlaceOfSafe = PlaceOfSafe::PlayerPrefs;
  // The list has empty entries and names "lost", which has no value. "unlisted" has a value but is
  // not named, so it is not loaded.
  _data.Write(Preferences::kFileName, R"({"keys": "coins,,lost,", "coins": "7", "unlisted": "1"})");
  EXPECT_EQ(Relaunch().GetValue<int>("coins"), 7);
  EXPECT_EQ(_save->GetValue<int>("lost"), 0);
  EXPECT_EQ(_save->GetValue<int>("unlisted"), 0);
}

TEST_F(SaveManagerTest, KeyListEntriesThatTheSaveCannotHoldAreSkippedAndNotListedAgain) {
  _settings->PlaceOfSafe = PlaceOfSafe::PlayerPrefs;
  std::string tooDeep = "x";
  // Adds 24 members to the first x, which makes a path of 25 levels.
  for (int depth = 1; depth < 25; ++depth) tooDeep += ".x";
  // These paths fail by an open bracket, a parent that is already a number, a large or negative
  // index, or their depth.
  const std::vector<std::string> damaged = {"a[", "c.d", "e[10000]", "f.g[", "h[2].i[-1]", tooDeep};
  std::string keys = "coins,c";
  std::string entries = R"("coins": "7", "c": "2")";
  for (const std::string& path : damaged) {
    keys += "," + path;
    entries += Format(R"(, "{0}": "1")", path);
  }
  _data.Write(Preferences::kFileName, Format(R"({{"keys": "{0}", {1}}})", keys, entries));

  SaveManager& save = Relaunch();
  for (const std::string& path : damaged) EXPECT_EQ(_log.TakeErrors(Format("'{0}'", path)), 1) << path;
  EXPECT_EQ(save.GetValue<int>("coins"), 7);
  EXPECT_EQ(save.GetValue<int>("c"), 2);
  // A refused path must leave nothing behind, not even the parents it would pass through, such as
  // f for "f.g[" or h for "h[2].i[-1]".
  for (const char* untouched : {"a", "e", "f", "h"}) EXPECT_EQ(save.GetValue<std::string>(untouched), "");

  // Without a change Save would write nothing, and the damaged names would stay in the stored
  // list.
  save.SetValue("coins", 8);
  save.Save();
  EXPECT_EQ(ParseJson(_data.Read(Preferences::kFileName))["keys"], "coins,c");
}

TEST_F(SaveManagerTest, AKeyListEntryWhoseIndexIsNoWholeNumberLeavesTheGoodValueAlone) {
  _settings->PlaceOfSafe = PlaceOfSafe::PlayerPrefs;
  // Written as an ordinary path, an entry like currency_0[x] would turn the number 321 into an
  // array, so loading has to refuse it first.
  for (const char* damaged : {"currency_0[x]", "currency_0[99999999999]", "currency_0[x].y"}) {
    _data.Write(Preferences::kFileName,
                Format(R"({{"keys": "IsFirstStart,currency_0,{0}", "IsFirstStart": "True", "currency_0": "321",
                            "{0}": "5"}})",
                       damaged));
    SaveManager& save = Relaunch();
    EXPECT_EQ(_log.TakeErrors(Format("'{0}'", damaged)), 1) << damaged;
    EXPECT_EQ(save.GetValue<int>("currency_0"), 321) << damaged;
  }
}

TEST_F(SaveManagerTest, TheSingleEntryStoreTakesOverFromAFile) {
  const auto file = _data.Path() / "data";
  EXPECT_EQ(WebSaveStorage::Read(file, HashType::SHA256), std::nullopt);
  _data.Write("data", "{}");
  EXPECT_EQ(WebSaveStorage::Read(file, HashType::SHA256), "{}");
  EXPECT_TRUE(WebSaveStorage::Write(R"({"a":1})"));
  // The file still holds "{}", but once the single entry exists it takes precedence.
  EXPECT_EQ(WebSaveStorage::Read(file, HashType::SHA256), R"({"a":1})");
}

}  // namespace

}  // namespace hexfold
