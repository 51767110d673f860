#pragma once

// The only way into the save. The document is read once, at start-up; services change their own keys and then call
// `Save`, which also runs when the application pauses or quits.

#include <optional>
#include <stdexcept>
#include <string_view>

#include "foundation/assets/asset_provider.hpp"
#include "foundation/lifecycle/lifecycle.hpp"
#include "foundation/save/json_structure.hpp"
#include "foundation/save/save_settings.hpp"
#include "foundation/storage/file_in_out_controller.hpp"

namespace hexfold::inline foundation {

class SaveManager : public Object {
 public:
  SaveManager(IAssetProvider& assetProvider, ApplicationLifecycleManager& lifecycleManager)
      : _assetProvider(assetProvider), _lifecycleManager(lifecycleManager) {}

  // Loads "SaveSettings" and the document. Until it has, the operations below throw.
  Task<> InitializeAsync();
  bool IsInitialized() const { return _isInitialized; }

  // False, 0 or the empty text for a key that is absent. The same, with `ValueUnreadable`, for a value that is no T.
  template <SaveReadable T>
  T GetValue(std::string_view key) const {
    EnsureInitialized();
    try {
      return _document.GetValue<T>(key);
    } catch (const std::runtime_error& error) {
      ReportUnreadable(error.what());
      return {};
    }
  }
  // In memory only, until the next `Save`.
  template <class T>
  void SetValue(std::string_view key, const T& value) {
    EnsureInitialized();
    _document.SetValue(key, SaveValue(value));
    _isDirty = true;
  }
  // Writes if anything has changed. After a failed write, the next call tries again.
  void Save();

  bool IsFirstStart() const;
  void SetFirstStart();

  // While set, `Save` writes nothing.
  bool IsSaveLocked = false;
  // With the reason, for the first stored value of the wrong type. Nothing is written from then on, since the game is
  // going by a stand-in. Throwing instead would leave whatever was reading half built.
  Signal<std::string_view> ValueUnreadable;

 private:
  void EnsureInitialized() const;
  void ReportUnreadable(std::string_view reason) const;
  void Load();
  bool Flush();

  IAssetProvider& _assetProvider;
  ApplicationLifecycleManager& _lifecycleManager;
  AssetHandle<SaveSettings> _settingsHandle;
  // None when the save is kept in the preferences.
  std::optional<FileInOutController> _file;
  JsonStructure _document;
  bool _isDirty = false;
  bool _isInitialized = false;
  bool _isSaving = false;
  mutable bool _hasUnreadableValue = false;
};

}  // namespace hexfold::inline foundation
