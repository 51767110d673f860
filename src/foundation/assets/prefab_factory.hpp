#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/template.hpp"
#include "foundation/assets/asset_provider.hpp"

namespace hexfold::inline foundation {

// The idle instances of one template. They are destroyed with the pool.
class PrefabPool {
 public:
  explicit PrefabPool(TemplatePtr prefab) : _prefab(std::move(prefab)) {}
  PrefabPool(const PrefabPool&) = delete;
  PrefabPool& operator=(const PrefabPool&) = delete;
  ~PrefabPool() { Clear(); }

  Node& Spawn(Node* parent);
  void Despawn(Node& instance);
  void Clear();

 private:
  TemplatePtr _prefab;
  std::vector<Ref<Node>> _inactive;
};

// An instance on loan: it goes back to its pool when this is destroyed.
class PooledInstance {
 public:
  PooledInstance(Node& instance, std::shared_ptr<PrefabPool> pool, AssetHandle<Template> assetHandle)
      : _assetHandle(std::move(assetHandle)), _pool(std::move(pool)), _instance(&instance) {}
  PooledInstance(const PooledInstance&) = delete;
  PooledInstance& operator=(const PooledInstance&) = delete;
  ~PooledInstance();

  const Ref<Node>& Instance() const { return _instance; }

 private:
  AssetHandle<Template> _assetHandle;
  std::shared_ptr<PrefabPool> _pool;
  Ref<Node> _instance;
};

class IPrefabFactory {
 public:
  virtual ~IPrefabFactory() = default;

  virtual Task<std::unique_ptr<PooledInstance>> InstantiateAsync(std::string key, Ref<Node> parent) = 0;
  virtual Task<std::unique_ptr<PooledInstance>> InstantiateAsync(AssetReference reference, Ref<Node> parent) = 0;
  // Instances on loan are not touched.
  virtual void ClearPools() = 0;
};

class PrefabFactory final : public Object, public IPrefabFactory {
 public:
  explicit PrefabFactory(IAssetProvider& assets) : _assets(assets) {}

  Task<std::unique_ptr<PooledInstance>> InstantiateAsync(std::string key, Ref<Node> parent) override;
  Task<std::unique_ptr<PooledInstance>> InstantiateAsync(AssetReference reference, Ref<Node> parent) override;
  void ClearPools() override;

 private:
  Task<std::unique_ptr<PooledInstance>> SpawnAsync(Task<AssetHandle<Template>> load, Ref<Node> parent);

  IAssetProvider& _assets;
  // By the template's name, however it was addressed.
  std::map<std::string, std::shared_ptr<PrefabPool>> _pools;
};

}  // namespace hexfold::inline foundation
