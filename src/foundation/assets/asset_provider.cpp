/*
 * Caches loaded assets by address and type, and counts their holders through leases. The first
 * request for an id makes the entry and runs the loader, while later ones wait on the same
 * completion source. An entry without an expiry goes with its last lease; one with an expiry waits
 * for CleanupExpired.
 */
#include "foundation/assets/asset_provider.hpp"

#include "engine/tasks/frame_clock.hpp"

namespace hexfold::inline foundation {

class AssetProvider::Lease final : public AssetLease {
 public:
  Lease(AssetProvider& provider, std::shared_ptr<AssetEntry> entry) : _provider(&provider), _entry(std::move(entry)) {
    ++_entry->RefCount;
  }
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;
  ~Lease() override {
    // After UnloadAll or a failed load the entry is no longer in the map, and Unload then does
    // nothing.
    if (--_entry->RefCount == 0 && !_entry->ExpireAt && _provider) _provider.Get()->Unload(*_entry);
  }

  const std::shared_ptr<Asset>& Held() const override { return _entry->Loaded; }

 private:
  Ref<AssetProvider> _provider;
  std::shared_ptr<AssetEntry> _entry;
};

Task<std::unique_ptr<AssetLease>> AssetProvider::LoadInternal(AssetId id, Loader load, AssetLoadOptions options) {
  const auto [place, isNew] = _entries.try_emplace(id);
  if (isNew) place->second = std::make_shared<AssetEntry>(AssetEntry{.Id = id});
  const auto entry = place->second;
  // Taken before the first suspension, so the entry counts as held while it is loading.
  auto lease = std::make_unique<Lease>(*this, entry);

  if (isNew) {
    // Set before the load starts, so the time spent loading counts towards it.
    if (options.TtlSeconds) entry->ExpireAt = TimeNow() + *options.TtlSeconds;
    try {
      entry->Loaded = co_await load();
      entry->Loading.SetResult();
    } catch (const std::exception&) {
      // Removed before the waiters hear of the failure, so a retry makes a new entry and loads
      // again.
      Unload(*entry);
      entry->Loading.SetException(std::current_exception());
    }
  }
  // Rethrows a failed load to every caller, including the one that ran it.
  co_await entry->Loading.GetTask();
  co_return lease;
}

void AssetProvider::CleanupExpired() {
  const double now = TimeNow();
  UnloadWhere(
      [now](const AssetEntry& entry) { return entry.RefCount == 0 && entry.ExpireAt && *entry.ExpireAt <= now; });
}

bool AssetProvider::HasAsset(const AssetId& id) const {
  const auto found = _entries.find(id);
  return found != _entries.end() && found->second->Loaded;
}

void AssetProvider::UnloadAll(std::type_index type) {
  UnloadWhere([type](const AssetEntry& entry) { return entry.Id.Type == type; });
}

void AssetProvider::UnloadWhere(const std::function<bool(const AssetEntry&)>& shouldGo) {
  // Collected first, since Unload erases from the map being walked; the shared pointers keep each
  // entry alive through its own removal.
  std::vector<std::shared_ptr<AssetEntry>> going;
  for (const auto& [id, entry] : _entries) {
    if (shouldGo(*entry)) going.push_back(entry);
  }
  for (const auto& entry : going) Unload(*entry);
}

// The id may have a newer entry by now, which stays.
void AssetProvider::Unload(const AssetEntry& entry) {
  const auto found = _entries.find(entry.Id);
  if (found == _entries.end() || found->second.get() != &entry) return;
  if (entry.Loaded && ContentLibrary::Exists()) ContentLibrary::Current().Release(*entry.Loaded);
  _entries.erase(found);
}

}  // namespace hexfold::inline foundation
