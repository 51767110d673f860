#include "foundation/settings/localization_service.hpp"

#include "engine/base/log.hpp"
#include "engine/localization/localization.hpp"

namespace hexfold::inline foundation {

std::string LocalizationService::Translate(std::string_view key, std::span<const FormatArg> args) const {
  std::string text = LookUp(key);
  if (args.empty()) return text;
  if (auto filled = TryFormat(text, args)) return *std::move(filled);
  Log::Warning("[LocalizationService] Невірний формат рядка для ключа '{0}': '{1}'.", key, text);
  return text;
}

std::string LocalizationService::LookUp(std::string_view key) {
  if (key.empty() || !Localization::Exists()) return std::string(key);
  try {
    return Localization::Current().Find(DefaultTable, key).value_or(std::string(key));
  } catch (const std::exception& error) {
    Log::Warning("[LocalizationService] Не вдалося дістати ключ '{0}' з таблиці 'UI': {1}", key, error.what());
    return std::string(key);
  }
}

}  // namespace hexfold::inline foundation
