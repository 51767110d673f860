#pragma once

#include <string>
#include <utility>

namespace hexfold::inline engine {

// Something authored that has an address. Assets are held by `std::shared_ptr`: everyone who names one address shares
// one object.
class Asset {
 public:
  Asset() = default;
  Asset(const Asset&) = default;
  Asset& operator=(const Asset&) = default;
  virtual ~Asset() = default;

  // The file's name without folder and extension; empty for an asset written inline.
  const std::string& AssetName() const { return _assetName; }
  void SetAssetName(std::string name) { _assetName = std::move(name); }

 private:
  std::string _assetName;
};

}  // namespace hexfold::inline engine
