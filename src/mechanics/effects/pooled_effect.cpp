/*
 * Runs one effect instance through its cycle of play and return. Init must come before the first
 * Play, as it stores the callback. The end of the particles and the deadline both lead to
 * ReturnToPool, and whichever comes first wins.
 */
#include "mechanics/effects/pooled_effect.hpp"

#include <utility>

#include "engine/tasks/frame_clock.hpp"

namespace hexfold::mechanics {

void PooledEffect::Init(EffectType type, std::function<void(PooledEffect&)> onFinished) {
  _type = type;
  _onFinished = std::move(onFinished);
  if (!_rootParticles) _rootParticles = GetNode().FindInChildren<ParticleSystem>();
  // Each call adds a listener, so Init belongs once to an instance, not to every play.
  if (_rootParticles) _rootParticles->Stopped.Add(this, &PooledEffect::ReturnToPool);
}

void PooledEffect::Play(Vec2 position, float rotation, Node& parent) {
  Node& node = GetNode();
  node.SetParent(&parent);
  node.SetPosition(position);
  node.SetRotation(rotation);
  node.SetScale(1);
  node.SetActive(true);
  _isActive = true;
  // Unscaled time lets the deadline pass even while game time stands still. An effect without
  // particles ends only by this.
  _safetyDeadline = TimeNow(TimeKind::Unscaled) + _fallbackLifetime;
  if (!_rootParticles) return;
  _rootParticles->Clear();
  _rootParticles->Play();
}

void PooledEffect::ReturnToPool() {
  // The flag falls before anything else, so if stopping the particles raises `Stopped` again, the
  // instance is not put into the pool twice.
  if (!std::exchange(_isActive, false)) return;
  if (_rootParticles) _rootParticles->Stop(ParticleStop::StopEmittingAndClear);
  _onFinished(*this);
}

void PooledEffect::OnUpdate() {
  if (TimeNow(TimeKind::Unscaled) >= _safetyDeadline) ReturnToPool();
}

}  // namespace hexfold::mechanics
