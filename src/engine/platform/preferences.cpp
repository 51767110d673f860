/*
 * Keeps typed values in a map that is read from one JSON file at construction and written back
 * whole. A file that fails to load is logged and moved aside, leaving the map empty. The typed
 * getters share Get, the setters share Set, and Set records whether anything differs, so that Save
 * can skip needless writes.
 */
#include "engine/platform/preferences.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/log.hpp"
#include "engine/base/math.hpp"
#include "engine/content/json.hpp"
#include "engine/platform/files.hpp"

namespace hexfold::inline engine {

Preferences::Preferences(IFileSystem& files, const std::filesystem::path& folder)
    : _files(files), _file(folder / kFileName) {
  if (!_files.Exists(_file)) return;
  try {
    Load();
  } catch (const std::exception& error) {
    Log::Warning("[Preferences] {0} is unreadable, starting empty: {1}", _file.string(), error.what());
    RunGuarded("Setting the preferences aside", [this] { SetAside(); });
  }
}

void Preferences::Load() {
  const Json root = ParseJson(_files.Read(_file));
  // Checked before the first value is stored, so a rejected file leaves nothing behind in the map.
  if (!root.is_object()) throw std::runtime_error("expected an object");
  // Booleans, nulls, arrays and nested objects are skipped, so the next save that writes drops
  // them from the file.
  for (const auto& [key, value] : root.items()) {
    if (value.is_string()) _values[key] = value.get<std::string>();
    if (value.is_number_integer()) _values[key] = Saturate(value.get<std::int64_t>());
    if (value.is_number_float()) _values[key] = value.get<float>();
  }
}

// The file may hold the whole save, so an earlier one that was set aside is never replaced.
void Preferences::SetAside() {
  std::string aside = _file.string() + ".corrupt";
  // If ".corrupt" and ".corrupt2" both exist, the loop stops at ".corrupt3".
  for (int number = 2; _files.Exists(aside); ++number) aside = Format("{0}.corrupt{1}", _file.string(), number);
  _files.Move(_file, aside);
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto entry = _values.find(key);
  // std::get_if gives null for another type and converts nothing: a stored int 3 asked for as a
  // float yields the fallback.
  const T* value = entry != _values.end() ? std::get_if<T>(&entry->second) : nullptr;
  return value != nullptr ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
  return Get(key, std::move(fallback));
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

void Preferences::Set(std::string_view key, Value value) {
  const auto [entry, isNew] = _values.try_emplace(std::string(key));
  // A new entry starts as an empty string, so comparing alone would miss a new key that is set to
  // an empty string.
  _isChanged |= isNew || entry->second != value;
  entry->second = std::move(value);
}

void Preferences::Save() {
  if (!_isChanged) return;
  Json root = Json::object();
  for (const auto& [key, value] : _values) root[key] = std::visit([](const auto& held) { return Json(held); }, value);
  // The replace handler swaps invalid UTF-8 for a replacement character; the default one would
  // throw and stop the save.
  WriteAtomically(_files, _file, root.dump(2, ' ', false, Json::error_handler_t::replace));
  _isChanged = false;
}

}  // namespace hexfold::inline engine
