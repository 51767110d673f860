/*
 * Picks the player's locale and looks texts up in tables that are read from content on first use
 * and then kept in `_tables`. A table holds the texts of its keys in all their locales, so a
 * change of locale needs no reload.
 */
#include "engine/localization/localization.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/content/read.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/tasks/waits.hpp"

namespace hexfold::inline engine {

namespace {

constexpr std::string_view kLocaleKey = "selected_locale";

}  // namespace

Localization::Localization(const LocalizationSettings& settings) : _locales(settings.Locales) {
  IPlatform& platform = IPlatform::Current();
  const std::array wishes{platform.Prefs().GetString(kLocaleKey), platform.Device().Language};
  // The saved choice comes before the device's language. Only an exact match counts: with the
  // locales en and uk, a wish for uk-UA gives en.
  const auto* wish = std::ranges::find_first_of(wishes, _locales);
  _selected = wish != wishes.end() ? *wish : _locales.front();
}

void Localization::SelectLocale(std::string locale) {
  if (locale == _selected) return;
  _selected = std::move(locale);
  Preferences& preferences = IPlatform::Current().Prefs();
  preferences.SetString(kLocaleKey, _selected);
  RunGuarded("Saving the preferences", [&preferences] { preferences.Save(); });
  LocaleChanged.Raise();
}

std::optional<std::string> Localization::Find(std::string_view table, std::string_view key) {
  const Table& entries = LoadTable(table);
  const auto entry = entries.find(key);
  if (entry == entries.end()) return std::nullopt;
  // An empty text counts as missing: with uk selected and en first, a key with an empty uk text
  // gives the en one.
  for (const std::string* locale : {&_selected, &_locales.front()}) {
    const auto text = entry->second.find(*locale);
    if (text != entry->second.end() && !text->second.empty()) return text->second;
  }
  return std::nullopt;
}

// The name is taken by value because it is read a frame after the call.
Task<> Localization::LoadTableAsync(std::string table) {
  co_await NextFrame();
  LoadTable(table);
}

const Localization::Table& Localization::LoadTable(std::string_view name) {
  if (const auto loaded = _tables.find(name); loaded != _tables.end()) return loaded->second;

  const ContentLibrary& content = ContentLibrary::Current();
  Table table;
  for (const std::string& address : content.List(Format("strings/{0}", name))) {
    const std::string& file = content.Resolve(address);
    const Json json = content.ReadJson(file);
    Table part;
    Read(ContentValue(json, file), part);
    // `merge` skips keys that the table already has, so the file listed first wins, with all its
    // locales for that key.
    table.merge(part);
  }
  // Stored only after the last file is read, so a file that throws leaves no partial table and the
  // next call reads again.
  return _tables[std::string(name)] = std::move(table);
}

}  // namespace hexfold::inline engine
