/*
 * Keeps the save in the platform's preferences, in two independent forms.
 * PlayerPrefsInOutController spreads it over one entry per value and finds them again through a
 * list of paths. WebSaveStorage uses a single entry and falls back on an older file while that
 * entry is missing or empty. Its Write and file read turn exceptions into a log line and a result,
 * whereas PushToPlayerPrefs lets them through.
 */
#include "foundation/storage/preference_storage.hpp"

#include "engine/platform/files.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/preferences.hpp"
#include "foundation/storage/string_zip.hpp"
#include "foundation/utilities/text.hpp"

namespace hexfold::inline foundation {

void PlayerPrefsInOutController::PushToPlayerPrefs(const JsonStructure& document, std::string_view keyForKeys) {
  Preferences& preferences = IPlatform::Current().Prefs();
  std::string paths;
  for (const auto& [path, text] : document.GetAllKeyValuePairs()) {
    preferences.SetString(path, text);
    // Loading splits this list at the commas, so a path must not contain one.
    paths += paths.empty() ? path : "," + path;
  }
  // Entries of values that have since gone are not removed, but they drop out of the list, and
  // loading goes by the list.
  preferences.SetString(keyForKeys, paths);
  preferences.Save();
}

void PlayerPrefsInOutController::LoadFromPlayerPrefs(JsonStructure& document, std::string_view keyForKeys) {
  const Preferences& preferences = IPlatform::Current().Prefs();
  const std::string paths = preferences.GetString(keyForKeys);
  for (const std::string_view path : Split(paths, ',')) {
    // A gap read as an empty text would convert to no number, and so fail every launch from then on.
    if (path.empty() || !preferences.HasKey(path)) continue;
    // So would a damaged entry that the document cannot hold. It is left out, and so not listed by the next save.
    try {
      document.RestoreValue(path, preferences.GetString(path));
    } catch (const std::exception& error) {
      Log::Error("Saved entry '{0}' has no place in the save and is skipped: {1}", path, error.what());
    }
  }
}

std::optional<std::string> WebSaveStorage::ReadRaw() {
  const Preferences& preferences = IPlatform::Current().Prefs();
  return preferences.HasKey(SaveKey) ? std::optional(preferences.GetString(SaveKey)) : std::nullopt;
}

std::optional<std::string> WebSaveStorage::Read(const std::filesystem::path& legacyFilePath, HashType hashType) {
  const auto stored = ReadRaw();
  // An empty entry counts as no save, although ReadRaw itself tells empty from missing.
  return stored && !stored->empty() ? stored : ReadLegacyFile(legacyFilePath, hashType);
}

// An empty path means that there is no such file to look for. The file is neither changed nor
// removed, and its content enters the preferences only with a later Write. From then on Read finds
// the entry first.
std::optional<std::string> WebSaveStorage::ReadLegacyFile(const std::filesystem::path& filePath, HashType hashType) {
  IFileSystem& files = IPlatform::Current().Files();
  if (filePath.empty() || !files.Exists(filePath)) return std::nullopt;
  try {
    // Takes plain and packed files alike. The hash type must be the one that the file was packed
    // with.
    std::string content = StringZip::GetUnzip(ReadText(files, filePath), hashType);
    if (content.empty()) return std::nullopt;
    Log::Info("[WebSave] Migrated the file save into web storage.");
    return content;
  } catch (const std::exception& error) {
    Log::Warning("[WebSave] Legacy save file is unreadable: {0}", error.what());
    return std::nullopt;
  }
}

bool WebSaveStorage::Write(std::string content) {
  try {
    Preferences& preferences = IPlatform::Current().Prefs();
    preferences.SetString(SaveKey, std::move(content));
    preferences.Save();
    // Reached only after both the entry and the Save have gone through without an exception.
    return true;
  } catch (const std::exception& error) {
    Log::Error("[WebSave] Write failed: {0}", error.what());
    return false;
  }
}

}  // namespace hexfold::inline foundation
