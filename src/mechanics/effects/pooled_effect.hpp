#pragma once

#include <functional>

#include "engine/graphics/particle_system.hpp"
#include "mechanics/effects/effects_factory.hpp"

namespace hexfold::mechanics {

// One instance of an effect. It hands itself back when its particles stop, or after `_fallbackLifetime` at the latest.
class PooledEffect final : public Component {
 public:
  void Init(EffectType type, std::function<void(PooledEffect&)> onFinished);
  // The position and the rotation are local to the parent.
  void Play(Vec2 position, float rotation, Node& parent);
  // Does nothing unless it is playing.
  void ReturnToPool();

  EffectType Type() const { return _type; }

 protected:
  void OnUpdate() override;

 private:
  Ref<ParticleSystem> _rootParticles;
  // In unscaled seconds.
  float _fallbackLifetime = 3;

  std::function<void(PooledEffect&)> _onFinished;
  double _safetyDeadline = 0;
  bool _isActive = false;
  EffectType _type = EffectType::None;

  HEXFOLD_FIELDS(PooledEffect, _rootParticles, _fallbackLifetime)
};

}  // namespace hexfold::mechanics
