#pragma once

// String tables and the player's language. A table is a folder, content/strings/<table>/, of files that each give some
// of its keys: { "play": { "en": "Play", "uk": "Грати" } }.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ambient.hpp"
#include "engine/content/asset.hpp"
#include "engine/content/content_value.hpp"
#include "engine/objects/signal.hpp"
#include "engine/tasks/task.hpp"

namespace hexfold::inline engine {

struct LocalizationSettings : Asset {
  void Validate(const ContentValue& source) const {
    source.Require(!Locales.empty(), "locales", "at least one locale");
  }

  // Language codes. The first stands in for a language or a text that is missing.
  std::vector<std::string> Locales{"en"};

  HEXFOLD_FIELDS(LocalizationSettings, Locales)
};

class Localization : public Object, public Ambient<Localization> {
 public:
  // Selects the locale that the player last chose, else the device's language, else the first.
  explicit Localization(const LocalizationSettings& settings);

  const std::vector<std::string>& AvailableLocales() const { return _locales; }
  const std::string& SelectedLocale() const { return _selected; }
  // The choice is kept in the preferences.
  void SelectLocale(std::string locale);

  // None for a missing or empty text. Reads the table on first use, and throws `ContentError` for a bad one.
  std::optional<std::string> Find(std::string_view table, std::string_view key);
  // Has the table ready in the next frame.
  Task<> LoadTableAsync(std::string table);

  Signal<> LocaleChanged;

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;
  // By key, then by locale.
  using Table = ByName<ByName<std::string>>;

  const Table& LoadTable(std::string_view name);

  std::vector<std::string> _locales;
  std::string _selected;
  ByName<Table> _tables;
};

}  // namespace hexfold::inline engine
