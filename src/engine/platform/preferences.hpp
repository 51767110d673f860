#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace hexfold::inline engine {

class IFileSystem;

// The key-value store: one JSON file in the data folder. Changes stay in memory until `Save`, which the engine also
// calls on pausing and quitting. A key that is missing, or holds another type, reads as the fallback.
class Preferences {
 public:
  static constexpr std::string_view kFileName = "preferences.json";

  // An unreadable file is set aside with the suffix ".corrupt", and the store starts empty.
  Preferences(IFileSystem& files, const std::filesystem::path& folder);

  bool HasKey(std::string_view key) const { return _values.contains(key); }
  std::string GetString(std::string_view key, std::string fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;

  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }

  // Writes atomically, if anything changed. Throws `std::system_error`; the changes then wait for the next save.
  void Save();

 private:
  using Value = std::variant<std::string, int, float>;

  void Load();
  void SetAside();
  void Set(std::string_view key, Value value);
  template <class T>
  T Get(std::string_view key, T fallback) const;

  IFileSystem& _files;
  std::filesystem::path _file;
  std::map<std::string, Value, std::less<>> _values;
  bool _isChanged = false;
};

}  // namespace hexfold::inline engine
