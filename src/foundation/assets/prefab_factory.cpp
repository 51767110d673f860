/*
 * Loads a template by key or reference, then lends out an instance from the pool kept under the
 * template's name, reusing an idle one before making a new one. The loan holds both pool and asset
 * handle, and its destructor hands the instance back, so dropping a loan is what refills the pool.
 */
#include "foundation/assets/prefab_factory.hpp"

namespace hexfold::inline foundation {

Node& PrefabPool::Spawn(Node* parent) {
  // Idle instances lie in a scene, and go when it does.
  std::erase(_inactive, Ref<Node>{});
  Node* instance = nullptr;
  if (_inactive.empty()) {
    instance = &_prefab->Instantiate(parent);
  } else {
    instance = _inactive.back().Get();
    _inactive.pop_back();
    instance->SetParent(parent);
  }
  instance->SetActive(true);
  return *instance;
}

void PrefabPool::Despawn(Node& instance) {
  instance.SetActive(false);
  instance.SetParent(nullptr, KeepPose::World);
  _inactive.emplace_back(&instance);
}

void PrefabPool::Clear() {
  for (const Ref<Node>& instance : std::exchange(_inactive, {})) {
    if (Node* node = instance.Get()) node->Destroy();
  }
}

PooledInstance::~PooledInstance() {
  // The node may have been destroyed during the loan, or be about to be; only one that will live
  // on goes back.
  if (Node* node = _instance.Get(); node != nullptr && !node->IsDoomed()) _pool->Despawn(*node);
}

Task<std::unique_ptr<PooledInstance>> PrefabFactory::InstantiateAsync(std::string key, Ref<Node> parent) {
  return SpawnAsync(_assets.LoadAsync<Template>(std::move(key)), std::move(parent));
}

Task<std::unique_ptr<PooledInstance>> PrefabFactory::InstantiateAsync(AssetReference reference, Ref<Node> parent) {
  return SpawnAsync(_assets.LoadAsync<Template>(std::move(reference)), std::move(parent));
}

Task<std::unique_ptr<PooledInstance>> PrefabFactory::SpawnAsync(Task<AssetHandle<Template>> load, Ref<Node> parent) {
  AssetHandle<Template> handle = co_await load;
  auto& pool = _pools[handle.Asset()->AssetName()];
  if (!pool) pool = std::make_shared<PrefabPool>(handle.Asset());
  co_return std::make_unique<PooledInstance>(pool->Spawn(parent.Get()), pool, std::move(handle));
}

void PrefabFactory::ClearPools() {
  // A loan shares ownership of its pool, so a pool dropped here lives until its last loan ends,
  // and then destroys the instances returned to it.
  for (const auto& [name, pool] : std::exchange(_pools, {})) pool->Clear();
}

}  // namespace hexfold::inline foundation
