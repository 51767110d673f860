#pragma once

// The asset cache: one loaded copy for all holders, given back to the content library when the last one lets go.
//
//   AssetHandle<Template> handle = co_await assets.LoadAsync<Template>("PauseWindow");
//   handle.Asset()->Instantiate(parent);

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/content/read.hpp"
#include "engine/scene/component.hpp"
#include "engine/tasks/task.hpp"

namespace hexfold::inline foundation {

// A content field that names an asset without loading it.
struct AssetReference {
  std::string RuntimeKey() const { return "@" + Address; }

  std::string Address;
};
inline void ReadContent(const ContentValue& source, AssetReference& reference) { Read(source, reference.Address); }

// One address requested as two types is two entries.
struct AssetId {
  template <class T>
  static AssetId FromKey(std::string key) {
    return {std::move(key), typeid(T)};
  }
  // As the type that all assets derive from.
  static AssetId FromReference(const AssetReference& reference) { return FromKey<Asset>(reference.RuntimeKey()); }

  auto operator<=>(const AssetId&) const = default;

  std::string Key;
  std::type_index Type;
};

// Only the options of the load that makes the entry count.
struct AssetLoadOptions {
  // Keeps the asset cached, with or without holders, for this much game time from the load.
  std::optional<float> TtlSeconds;
};

// One counted hold on a cache entry.
class AssetLease {
 public:
  virtual ~AssetLease() = default;
  virtual const std::shared_ptr<Asset>& Held() const = 0;
};

// Holds an asset in the cache until it is disposed of or destroyed.
template <class T>
class AssetHandle {
 public:
  AssetHandle() = default;
  explicit AssetHandle(std::unique_ptr<AssetLease> lease)
      : _asset(std::static_pointer_cast<T>(lease->Held())), _lease(std::move(lease)) {}

  const std::shared_ptr<T>& Asset() const { return _asset; }
  void Dispose() { *this = {}; }

 private:
  std::shared_ptr<T> _asset;
  std::unique_ptr<AssetLease> _lease;
};

class IAssetProvider {
 public:
  using Loader = std::function<Task<std::shared_ptr<Asset>>()>;

  virtual ~IAssetProvider() = default;

  // These fail with `ContentError`.
  template <class T>
  Task<AssetHandle<T>> LoadAsync(std::string key, AssetLoadOptions options = {}) {
    co_return AssetHandle<T>(co_await LoadInternal(AssetId::FromKey<T>(key), std::bind(Fetch<T>, key), options));
  }
  template <class T>
  Task<AssetHandle<T>> LoadAsync(AssetReference reference, AssetLoadOptions options = {}) {
    const AssetId id = AssetId::FromKey<T>(reference.RuntimeKey());
    co_return AssetHandle<T>(co_await LoadInternal(id, std::bind(Fetch<T>, reference.Address), options));
  }

  template <class T>
  bool IsLoaded(std::string key) const {
    return HasAsset(AssetId::FromKey<T>(std::move(key)));
  }
  // Whoever holds them. Their handles go stale, and never touch a later entry.
  template <class T>
  void UnloadByType() {
    UnloadAll(typeid(T));
  }
  virtual void CleanupExpired() = 0;

  // Calls `load` only when the id has no entry; overlapping loads share its result or its failure.
  virtual Task<std::unique_ptr<AssetLease>> LoadInternal(AssetId id, Loader load, AssetLoadOptions options) = 0;

 protected:
  virtual bool HasAsset(const AssetId& id) const = 0;
  virtual void UnloadAll(std::type_index type) = 0;

 private:
  template <class T>
  static Task<std::shared_ptr<Asset>> Fetch(std::string address) {
    co_return LoadAsset<T>(address);
  }
};

class AssetProvider final : public Object, public IAssetProvider {
 public:
  void CleanupExpired() override;
  Task<std::unique_ptr<AssetLease>> LoadInternal(AssetId id, Loader load, AssetLoadOptions options) override;

 private:
  struct AssetEntry {
    AssetId Id;
    std::optional<double> ExpireAt;
    int RefCount = 0;
    std::shared_ptr<Asset> Loaded;
    CompletionSource<> Loading;
  };
  class Lease;

  bool HasAsset(const AssetId& id) const override;
  void UnloadAll(std::type_index type) override;
  void UnloadWhere(const std::function<bool(const AssetEntry&)>& shouldGo);
  void Unload(const AssetEntry& entry);

  std::map<AssetId, std::shared_ptr<AssetEntry>> _entries;
};

// Looks for expired entries in every frame.
class TtlCleanupEntryPoint : public Component {
 public:
  void Construct(IAssetProvider& assetProvider) { _assetProvider = &assetProvider; }

 protected:
  void OnUpdate() override { _assetProvider->CleanupExpired(); }

 private:
  Ref<IAssetProvider> _assetProvider;
};

}  // namespace hexfold::inline foundation
