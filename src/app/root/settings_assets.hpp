#pragma once

// A settings asset is content/settings/<ClassName>.json.

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/log.hpp"
#include "engine/content/read.hpp"

namespace hexfold::app {

template <class T>
std::string SettingsAddress() {
  return "settings/" + ShortTypeName(typeid(T));
}

// Throws `ContentError` when it is missing. The game cannot start without it.
template <class T>
std::shared_ptr<T> RequiredSettings() {
  if (!AssetExists<T>(SettingsAddress<T>())) {
    throw ContentError(Format("[RootLifetimeScope] {0} is not assigned!", ShortTypeName(typeid(T))));
  }
  return LoadAsset<T>(SettingsAddress<T>());
}

// The code defaults when it is missing, with a line in the log if that has a consequence ("offers disabled.").
template <class T>
std::shared_ptr<T> OptionalSettings(std::string_view consequence = {}, LogLevel level = LogLevel::Warning) {
  if (AssetExists<T>(SettingsAddress<T>())) return LoadAsset<T>(SettingsAddress<T>());
  if (!consequence.empty()) {
    Log::Write(level, Format("[RootLifetimeScope] {0} is not assigned — {1}", ShortTypeName(typeid(T)), consequence));
  }
  return std::make_shared<T>();
}

}  // namespace hexfold::app
