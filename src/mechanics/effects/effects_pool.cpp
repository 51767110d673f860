/*
 * Lends out effect instances and takes them back. Play rents an idle one or creates one, and the
 * effect calls Return through its callback when it finishes. `_pools` holds idle instances only,
 * so Clear cannot reach those that are playing.
 */
#include "mechanics/effects/effects_pool.hpp"

#include "engine/base/log.hpp"

namespace hexfold::mechanics {

EffectsPool::EffectsPool(const IEffectsFactory& factory, const Services& resolver)
    : _factory(factory), _resolver(resolver) {
  // The factory must have registered its templates by now, or nothing is made in advance.
  for (const EffectType type : factory.RegisteredTypes()) Prewarm(type, factory.PrewarmCountFor(type));
}

void EffectsPool::Play(EffectType type, Vec2 position, float rotation, Node* parent) {
  if (auto* effect = Rent(type)) effect->Play(position, rotation, parent != nullptr ? *parent : _factory.PoolRoot());
}

void EffectsPool::Prewarm(EffectType type, int count) {
  for (int i = 0; i < count; ++i) {
    PooledEffect* effect = Create(type);
    // Without a template every further try would fail as well, so one warning is enough.
    if (effect == nullptr) return;
    Return(*effect);
  }
}

// While the pool lives, an effect that is still playing comes back later and starts a new idle
// list.
void EffectsPool::Clear() {
  for (const auto& [type, idle] : _pools) {
    for (const auto& effect : idle) {
      if (effect) effect->GetNode().Destroy();
    }
  }
  _pools.clear();
}

PooledEffect* EffectsPool::Rent(EffectType type) {
  // Idle instances may have been destroyed from elsewhere. Dead references are dropped until a
  // live one turns up, or the list runs out and a new instance is created.
  for (auto& idle = _pools[type]; !idle.empty();) {
    const Ref<PooledEffect> effect = idle.back();
    idle.pop_back();
    if (effect) return effect.Get();
  }
  return Create(type);
}

PooledEffect* EffectsPool::Create(EffectType type) {
  const TemplatePtr source = _factory.GetTemplate(type);
  if (!source) {
    Log::Warning("[EffectsPool] No template is registered for {0}.", type);
    return nullptr;
  }
  Node& node = source->Instantiate(&_factory.PoolRoot());
  node.SetActive(false);
  _resolver.Inject(node);
  auto* effect = node.Find<PooledEffect>();
  if (effect == nullptr) effect = &node.Add<PooledEffect>();
  // The callback holds a `Ref` because the effect may finish after the pool is gone. It then has
  // nowhere to return to, and destroys its own node.
  effect->Init(type, [pool = Ref<EffectsPool>(this)](PooledEffect& finished) {
    if (pool) {
      pool->Return(finished);
    } else {
      finished.GetNode().Destroy();
    }
  });
  return effect;
}

void EffectsPool::Return(PooledEffect& effect) {
  // Moves it away from the caller's parent, so that it does not go down with that node while idle.
  effect.GetNode().SetParent(&_factory.PoolRoot());
  effect.GetNode().SetActive(false);
  _pools[effect.Type()].emplace_back(&effect);
}

}  // namespace hexfold::mechanics
