#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/ambient.hpp"
#include "engine/content/asset.hpp"
#include "engine/content/content_value.hpp"

namespace hexfold::inline engine {

// The asset loader. An address is a file's name without the extension, with as much of its folder as it takes to be
// unique among the files of that extension. To load by address, see `LoadAsset` in read.hpp.
class ContentLibrary : public Ambient<ContentLibrary> {
 public:
  // Each folder lies over the ones before it by relative path: a JSON file is merge-patched onto its namesake, and
  // any other file replaces it.
  explicit ContentLibrary(const std::vector<std::filesystem::path>& folders);

  bool Has(std::string_view address, std::string_view extension = ".json") const;
  // The relative path of the one file at the address. Throws `ContentError` when there is none, or several.
  const std::string& Resolve(std::string_view address, std::string_view extension = ".json") const;
  // The full addresses of the files below a folder, sorted.
  std::vector<std::string> List(std::string_view folder, std::string_view extension = ".json") const;

  // These take a relative path from `Resolve`.
  const std::filesystem::path& Locate(const std::string& file) const;
  std::string ReadBytes(const std::string& file) const;
  Json ReadJson(const std::string& file) const;

  using Loader = std::function<std::shared_ptr<Asset>()>;
  using Parser = std::function<std::shared_ptr<Asset>(const ContentValue&)>;

  // The asset known under this type and key, made by `load` the first time.
  std::shared_ptr<Asset> Share(std::type_index type, const std::string& key, const Loader& load);
  // The same for the JSON file at an address.
  std::shared_ptr<Asset> ShareJson(std::type_index type, std::string_view address, const Parser& parse);
  // Whether anything has asked for the JSON file at this relative path as an asset.
  bool WasLoaded(std::string_view file) const;
  // Gives up the library's own hold: the asset goes with its last holder, and is shared until then.
  void Release(const Asset& asset);

 private:
  struct Entry {
    std::shared_ptr<Asset> Hold;
    std::weak_ptr<Asset> Shared;
    bool IsLoading = false;
  };

  // Relative path to the files that make it up, lowest first.
  std::map<std::string, std::vector<std::filesystem::path>> _files;
  // Every tail of a relative path ("Pause.json", "windows/Pause.json") to the relative paths that end in it.
  std::map<std::string, std::vector<std::string>> _tails;
  std::map<std::pair<std::type_index, std::string>, Entry> _assets;
};

}  // namespace hexfold::inline engine
