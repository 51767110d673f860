#pragma once

#include <map>
#include <vector>

#include "engine/scene/services.hpp"
#include "mechanics/effects/pooled_effect.hpp"

namespace hexfold::mechanics {

class IEffectsPool {
 public:
  virtual ~IEffectsPool() = default;

  // The position and the rotation are local to the parent; none means the pool's root.
  virtual void Play(EffectType type, Vec2 position, float rotation, Node* parent) = 0;
  void Play(EffectType type, Vec2 position, float rotation = 0) { Play(type, position, rotation, nullptr); }
  void Play(EffectType type, Vec2 position, Node& parent) { Play(type, position, 0, &parent); }

  virtual void Prewarm(EffectType type, int count) = 0;
  // Destroys the idle instances, and leaves those that are playing.
  virtual void Clear() = 0;
};

// Keeps idle instances of each kind, and makes another whenever all are playing. An instance that outlives the pool is
// destroyed when it finishes.
class EffectsPool final : public IEffectsPool, public Object {
 public:
  EffectsPool(const IEffectsFactory& factory, const Services& resolver);
  ~EffectsPool() override { Clear(); }

  using IEffectsPool::Play;
  void Play(EffectType type, Vec2 position, float rotation, Node* parent) override;
  void Prewarm(EffectType type, int count) override;
  void Clear() override;

 private:
  PooledEffect* Rent(EffectType type);
  PooledEffect* Create(EffectType type);
  void Return(PooledEffect& effect);

  const IEffectsFactory& _factory;
  const Services& _resolver;
  std::map<EffectType, std::vector<Ref<PooledEffect>>> _pools;
};

}  // namespace hexfold::mechanics
