#include "engine/headless/headless_platform.hpp"
#include "engine/headless/temp_folder.hpp"
#include "foundation/storage/encoding.hpp"
#include "foundation/storage/file_in_out_controller.hpp"
#include "foundation/storage/preference_storage.hpp"
#include "foundation/storage/string_zip.hpp"
#include "fuzz/targets/fuzz_target.hpp"

namespace hexfold::fuzz {

namespace {

constexpr HashType kHash = HashType::SHA256;

template <class T>
void ReadOrRefuse(const JsonStructure& document, std::string_view path) {
  try {
    document.GetValue<T>(path);
  } catch (const std::runtime_error&) {
    // The one kind that the save manager catches.
    return;
  }
}

// What a run of the game does with its save.
void UseDocument(JsonStructure& document) {
  for (const char* path : {"currency_0", "energy_timestamp", "IsFirstStart", "SkillScores", "offers.list[1].id"}) {
    ReadOrRefuse<bool>(document, path);
    ReadOrRefuse<int>(document, path);
    ReadOrRefuse<std::int64_t>(document, path);
    ReadOrRefuse<std::string>(document, path);
  }
  document.SetValue("currency_0", std::int64_t{77});
}

class SaveTarget : public Target {
 protected:
  void EmptyFolder() const {
    for (const auto& entry : std::filesystem::directory_iterator(_data.Path())) std::filesystem::remove(entry);
  }

  // Whatever the file held, a launch ends with a document, and the next launch finds what this one saved.
  void LaunchTwiceOn(const std::string& stored, bool isZip) {
    EmptyFolder();
    _data.Write("data", stored);
    FileInOutController file(_files, _data.Path() / "data", kHash);
    JsonStructure document(file.ReadFileAsText(IsDocument).value_or(""));
    UseDocument(document);

    const std::string saved = document.ToJsonString();
    if (isZip && saved.size() > StringZip::kMaxUnpackedSize) return;
    Require(file.SaveFile(saved, isZip), "a save that was read can be written");
    const auto reread = FileInOutController(_files, _data.Path() / "data", kHash).ReadFileAsText(IsDocument);
    Require(reread == saved, "the next launch reads what was saved");
  }

  TempFolder _data;

 private:
  static bool IsDocument(const std::string& text) {
    try {
      const JsonStructure document(text);
      return true;
    } catch (const std::runtime_error&) {
      return false;
    }
  }

  FaultyFiles _files;
};

class PlainSave final : public SaveTarget {
 public:
  void Run(const std::string& input) override { LaunchTwiceOn(input, false); }
};

// A mutation never hits on a valid digest or checksum, so the input also stands for each inner layer of the file.
class PackedSave final : public SaveTarget {
 public:
  void Run(const std::string& input) override {
    const std::string asGzip = ToBase64(input);
    LaunchTwiceOn(input, true);
    LaunchTwiceOn(HashHelper::ComputeHash(asGzip, kHash) + asGzip, true);
    LaunchTwiceOn(StringZip::Zip(input, kHash), true);
  }
};

class PreferenceSave final : public SaveTarget {
 public:
  void Run(const std::string& input) override {
    EmptyFolder();
    _data.Write(Preferences::kFileName, input);
    if (!Launch([](JsonStructure& document) {
          UseDocument(document);
          PlayerPrefsInOutController::PushToPlayerPrefs(document, kKeyOfKeys);
        })) {
      return;
    }
    const auto findCoins = [](JsonStructure& document) {
      Require(document.GetValue<int>("currency_0") == 77, "the next launch reads what was saved");
    };
    Require(Launch(findCoins), "a save that was written can be read");
  }

 private:
  static constexpr std::string_view kKeyOfKeys = "save_keys";

  // False when the store's paths make no document, which the game says in its start-up notice.
  bool Launch(const std::function<void(JsonStructure&)>& play) const {
    const HeadlessPlatform platform(_data.Path());
    JsonStructure document;
    try {
      PlayerPrefsInOutController::LoadFromPlayerPrefs(document, kKeyOfKeys);
    } catch (const std::exception&) {
      return false;
    }
    play(document);
    return true;
  }
};

}  // namespace

std::unique_ptr<Target> MakePlainSave() { return std::make_unique<PlainSave>(); }
std::unique_ptr<Target> MakePackedSave() { return std::make_unique<PackedSave>(); }
std::unique_ptr<Target> MakePreferenceSave() { return std::make_unique<PreferenceSave>(); }

}  // namespace hexfold::fuzz
