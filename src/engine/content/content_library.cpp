/*
 * Finds, reads and shares content files that may lie in several folders, the later ones layered
 * over the earlier. The constructor indexes each file by its relative path and by every tail of
 * that path, which lets `Resolve` turn a short address into one file. `ReadBytes` takes the last
 * layer, while `ReadJson` merges them all. `ShareJson` resolves an address and has `Share` return
 * the cached asset or read and parse a new one.
 */
#include "engine/content/content_library.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/base/format.hpp"
#include "engine/base/scope_guard.hpp"

namespace hexfold::inline engine {

namespace {

std::string ReadWholeFile(const std::filesystem::path& path, const std::string& file) {
  const std::ifstream stream(path, std::ios::binary);
  if (!stream) throw ContentError(Format("{0}: the file cannot be read", file));
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

Json ParseFile(const std::filesystem::path& path, const std::string& file) {
  const std::string text = ReadWholeFile(path, file);
  try {
    return ParseJson(text);
  } catch (const std::runtime_error& error) {
    throw ContentError(Format("{0}: expected JSON: {1}", file, error.what()));
  }
}

}  // namespace

ContentLibrary::ContentLibrary(const std::vector<std::filesystem::path>& folders) {
  for (const auto& folder : folders) {
    std::error_code missingFolder;
    // With the error code, a folder that cannot be opened gives an empty walk instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missingFolder)) {
      if (entry.is_regular_file()) _files[entry.path().lexically_relative(folder).generic_string()].push_back(entry);
    }
  }
  for (const auto& [file, layers] : _files) {
    _tails[file].push_back(file);
    // "ui/icons/a.png" is also found as "icons/a.png" and "a.png".
    for (auto slash = file.find('/'); slash != std::string::npos; slash = file.find('/', slash + 1)) {
      _tails[file.substr(slash + 1)].push_back(file);
    }
  }
}

bool ContentLibrary::Has(std::string_view address, std::string_view extension) const {
  return _tails.contains(std::string(address).append(extension));
}

const std::string& ContentLibrary::Resolve(std::string_view address, std::string_view extension) const {
  const auto found = _tails.find(std::string(address).append(extension));
  if (found == _tails.end()) throw ContentError(Format("There is no asset at the address '{0}'.", address));
  const auto& files = found->second;
  if (files.size() > 1) {
    throw ContentError(Format("The address '{0}' fits both {1} and {2}.", address, files[0], files[1]));
  }
  return files.front();
}

std::vector<std::string> ContentLibrary::List(std::string_view folder, std::string_view extension) const {
  // The slash keeps "ui" from matching "uikit/a.json".
  const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
  std::vector<std::string> addresses;
  for (const auto& [file, layers] : _files) {
    if (file.starts_with(prefix) && file.ends_with(extension)) {
      addresses.push_back(file.substr(0, file.size() - extension.size()));
    }
  }
  return addresses;
}

const std::filesystem::path& ContentLibrary::Locate(const std::string& file) const { return _files.at(file).back(); }

std::string ContentLibrary::ReadBytes(const std::string& file) const { return ReadWholeFile(Locate(file), file); }

Json ContentLibrary::ReadJson(const std::string& file) const {
  const auto& layers = _files.at(file);
  Json json = ParseFile(layers.front(), file);
  // A merge patch goes key by key through objects, replaces arrays whole, and removes a key whose
  // patch is null.
  for (std::size_t i = 1; i < layers.size(); ++i) json.merge_patch(ParseFile(layers[i], file));
  return json;
}

std::shared_ptr<Asset> ContentLibrary::Share(std::type_index type, const std::string& key, const Loader& load) {
  // Loading may share further assets, so this reference has to survive insertions into `_assets`.
  Entry& entry = _assets[{type, key}];
  // A released asset that someone still uses is found here and held again, which keeps one object
  // per key.
  if (auto asset = entry.Shared.lock()) return entry.Hold = asset;
  // Coming back to a key during its own load means a cycle, which would otherwise recurse without
  // end.
  if (entry.IsLoading) throw ContentError(Format("{0}: the asset refers to itself", key));

  entry.IsLoading = true;
  // Also runs when `load` throws, so a later call can try again.
  const ScopeGuard loaded([&entry] { entry.IsLoading = false; });
  entry.Hold = load();
  entry.Hold->SetAssetName(std::filesystem::path(key).stem());
  entry.Shared = entry.Hold;
  return entry.Hold;
}

std::shared_ptr<Asset> ContentLibrary::ShareJson(std::type_index type, std::string_view address, const Parser& parse) {
  const std::string& file = Resolve(address);
  return Share(type, file, [&] {
    const Json json = ReadJson(file);
    return parse(ContentValue(json, file));
  });
}

bool ContentLibrary::WasLoaded(std::string_view file) const {
  return std::ranges::any_of(_assets, [file](const auto& asset) { return asset.first.second == file; });
}

// Gives up only the library's own hold; the asset lives on while others share it.
void ContentLibrary::Release(const Asset& asset) {
  for (auto& [key, entry] : _assets) {
    if (entry.Hold.get() == &asset) entry.Hold.reset();
  }
}

}  // namespace hexfold::inline engine
