#pragma once

// Two ways to keep the save in the preference store.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tasks/task.hpp"
#include "foundation/save/json_structure.hpp"
#include "foundation/save/save_settings.hpp"

namespace hexfold::inline foundation {

// One text entry per value, named by its path, and one that lists the paths. Every value comes back as a text.
namespace PlayerPrefsInOutController {

void PushToPlayerPrefs(const JsonStructure& document, std::string_view keyForKeys);
void LoadFromPlayerPrefs(JsonStructure& document, std::string_view keyForKeys);

}  // namespace PlayerPrefsInOutController

// The whole text in one entry, for a platform without lasting files.
namespace WebSaveStorage {

constexpr std::string_view SaveKey = "quarry9041_save";

inline Task<> PrepareAsync() { return CompletedTask(); }
std::optional<std::string> ReadRaw();
// The entry, else the file that an earlier version left.
std::optional<std::string> Read(const std::filesystem::path& legacyFilePath, HashType hashType);
std::optional<std::string> ReadLegacyFile(const std::filesystem::path& filePath, HashType hashType);
bool Write(std::string content);

}  // namespace WebSaveStorage

}  // namespace hexfold::inline foundation
