#include "foundation/save/save_manager.hpp"

#include <stdexcept>

#include "engine/base/scope_guard.hpp"
#include "engine/platform/platform.hpp"
#include "foundation/storage/preference_storage.hpp"

namespace hexfold::inline foundation {

namespace {

// True means that the first start is over. Saves in the wild hold it that way.
constexpr std::string_view kFirstStartKey = "IsFirstStart";

bool IsValidSaveContent(const std::string& content) {
  try {
    const JsonStructure parsed(content);
    return true;
  } catch (const std::exception& error) {
    Log::Error("[SaveLoad] Save content is not valid json: {0}", error.what());
    return false;
  }
}

}  // namespace

Task<> SaveManager::InitializeAsync() {
  if (_isInitialized) co_return;
  _settingsHandle = co_await _assetProvider.LoadAsync<SaveSettings>("SaveSettings");
  Load();
  _isInitialized = true;

  _lifecycleManager.Pause.Add(this, [this](bool isPaused) {
    if (isPaused) Save();
  });
  _lifecycleManager.Quit.Add(this, &SaveManager::Save);
}

void SaveManager::Save() {
  EnsureInitialized();
  if (IsSaveLocked || _hasUnreadableValue || _isSaving || !_isDirty) return;
  _isSaving = true;
  const ScopeGuard done([this] { _isSaving = false; });
  if (Flush()) _isDirty = false;
}

bool SaveManager::IsFirstStart() const { return !GetValue<bool>(kFirstStartKey); }

void SaveManager::SetFirstStart() { SetValue(kFirstStartKey, true); }

void SaveManager::EnsureInitialized() const {
  if (!_isInitialized) throw std::logic_error("SaveManager is not initialized. Use bootstrap.");
}

void SaveManager::ReportUnreadable(std::string_view reason) const {
  if (std::exchange(_hasUnreadableValue, true)) return;
  Log::Write(LogLevel::Error, reason);
  ValueUnreadable.Raise(reason);
}

void SaveManager::Load() {
  const SaveSettings& settings = *_settingsHandle.Asset();
  IPlatform& platform = IPlatform::Current();
  if (settings.PlaceOfSafe == PlaceOfSafe::FileSystem || settings.PlaceOfSafe == PlaceOfSafe::FileSystemAndServer) {
    _file.emplace(platform.Files(), platform.DataFolder() / "data", settings.HashType);
    _document = JsonStructure(_file->ReadFileAsText(IsValidSaveContent).value_or(""));
  } else {
    PlayerPrefsInOutController::LoadFromPlayerPrefs(_document, settings.KeyForPlayerPrefs);
  }
}

bool SaveManager::Flush() {
  const SaveSettings& settings = *_settingsHandle.Asset();
  if (_file) return _file->SaveFile(_document.ToJsonString(), settings.IsZipForFileAndServer);
  PlayerPrefsInOutController::PushToPlayerPrefs(_document, settings.KeyForPlayerPrefs);
  return true;
}

}  // namespace hexfold::inline foundation
