/*
 * Plays particles from a node and the systems below it. Play restarts the clock of each system;
 * every update then moves the old particles, emits new ones while emission lasts, and raises
 * Stopped once nothing is left alive here or below. Time starts below zero to count off the delay,
 * and fractions of particles are carried from frame to frame, so the rate holds at any frame
 * length.
 */
#include "engine/graphics/particle_system.hpp"

#include <algorithm>

#include "engine/base/random.hpp"
#include "engine/render/atlas_format.hpp"
#include "engine/render/painter.hpp"
#include "engine/scene/node.hpp"
#include "engine/tasks/frame_clock.hpp"

namespace hexfold::inline engine {

namespace {

// Limits both the living particles of one system and the burst and rate it may ask for. The
// messages in Validate spell the number out and have to change with it.
constexpr int kMostParticles = 1000;

bool HasLiveParticles(const Node& node) {
  const auto* system = node.Find<ParticleSystem>();
  return (system != nullptr && system->IsRunning() && system->IsAlive()) ||
         std::ranges::any_of(node.Children(), [](const auto& child) { return HasLiveParticles(*child); });
}

}  // namespace

void ParticleSystem::Play() {
  for (auto* system : GetNode().FindAllInChildren<ParticleSystem>()) system->Start();
}

void ParticleSystem::Stop(ParticleStop how) {
  for (auto* system : GetNode().FindAllInChildren<ParticleSystem>()) system->_isEmitting = false;
  if (how == ParticleStop::StopEmittingAndClear) Clear();
}

void ParticleSystem::Clear() {
  for (auto* system : GetNode().FindAllInChildren<ParticleSystem>()) system->_particles.clear();
}

void ParticleSystem::Start() {
  _time = -_delay;
  _owed = 0;
  _isEmitting = _isBurstDue = _isStopDue = true;
}

void ParticleSystem::OnEnabled() {
  if (_playOnEnable) Play();
}

// Drops the pending stop as well, so a play cut short by disabling does not raise Stopped.
void ParticleSystem::OnDisabled() {
  _particles.clear();
  _isEmitting = _isStopDue = false;
}

void ParticleSystem::OnUpdate() {
  if (!_isStopDue) return;
  // Moving comes before emitting, so a new particle is first drawn where it was born, at age 0.
  Move(DeltaTime());
  if (_isEmitting) Emit(DeltaTime());
  if (IsAlive() || HasLiveParticles(GetNode())) return;
  _isStopDue = false;
  Stopped.Raise();
}

void ParticleSystem::Move(float seconds) {
  // An exponential makes the damping independent of the frame rate: two half steps multiply to the
  // same factor as a whole one.
  const float keptSpeed = std::exp(-_drag * seconds);
  for (Particle& particle : _particles) {
    particle.Age += seconds;
    particle.Velocity = (particle.Velocity - Vec2{0, _gravity * seconds}) * keptSpeed;
    particle.Position += particle.Velocity * seconds;
    particle.Rotation += particle.Spin * seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::Emit(float seconds) {
  const float before = std::max(_time, 0.0F);
  _time += seconds;
  if (_time < 0) return;

  if (std::exchange(_isBurstDue, false)) _owed += static_cast<float>(_burst);
  // Owes for the time since the last call. At rate 10 and duration 1, a step from 0.9 to 1.1 owes
  // 2 in a loop, but 1 otherwise, as time past the end does not count.
  _owed += _rate * ((_loop ? _time : std::min(_time, _duration)) - before);
  // An owed 2.7 makes two particles and keeps 0.7. The debt is paid even when the system is full
  // or has no sprites, so no backlog bursts out later.
  for (; _owed >= 1; --_owed) {
    if (!_sprites.empty() && _particles.size() < kMostParticles) _particles.push_back(NewParticle());
  }

  if (_time < _duration) return;
  _isEmitting = _isBurstDue = _loop;
  // Keeps the overshoot: in the example above a loop goes on from 0.1, whose particles are already
  // counted.
  _time -= _duration;
}

// Needs at least one sprite, which Emit checks. The particle holds a plain pointer, so `_sprites`
// has to keep the sprite alive.
ParticleSystem::Particle ParticleSystem::NewParticle() const {
  Random& random = CosmeticRandom();
  const auto draw = [&random](Vec2 range) { return Lerp(range.x, range.y, random.Value()); };
  // A direction of 90 with a spread of 40 gives angles from 70 to 110 degrees.
  const float angle = ToRadians(_direction + _spread * (random.Value() - 0.5F));
  const Vec2 heading{std::cos(angle), std::sin(angle)};
  const Vec2 inArea = _area * (Vec2{random.Value(), random.Value()} - 0.5F);
  return {.Look = random.Pick(_sprites).get(),
          .Tint = _colors.empty() ? Color{} : random.Pick(_colors),
          .Position = inArea + heading * draw(_radius),
          .Velocity = heading * draw(_speed),
          .Size = draw(_size),
          .Rotation = draw(_rotation),
          .Spin = draw(_spin),
          .Lifetime = draw(_lifetime)};
}

void ParticleSystem::OnDraw(Painter& painter) {
  if (_particles.empty()) return;
  painter.Use(nullptr);
  for (const Particle& particle : _particles) {
    const SpriteRecord& sprite = particle.Look->Baked();
    const float life = particle.Age / particle.Lifetime;
    // Scales by width and keeps the shape: a 64 by 32 sprite at size 32 is drawn 32 by 16.
    const Vec2 size = sprite.Size * (particle.Size * _sizeOverLife.Evaluate(life) / sprite.Size.x);
    Affine placement = Affine::FromPose(particle.Position, particle.Rotation, size);
    // Steps back by half the turned extent, so that the sprite's middle lies on the position.
    placement.Origin -= placement.ApplyToVector(Vec2{0.5F});
    const Color tint = particle.Tint * Color{}.WithAlpha(_alphaOverLife.Evaluate(life));
    painter.AddSprite(sprite, placement, {.Region = sprite.Region, .Tint = tint, .IsAdditive = _additive});
  }
}

void ParticleSystem::Validate(const ContentValue& source) const {
  source.Require(std::ranges::count(_sprites, nullptr) == 0, "sprites", "addresses of sprites");
  source.Require(_burst >= 0 && _burst <= kMostParticles, "burst", "a number from 0 to 1000");
  source.Require(_rate >= 0 && _rate <= kMostParticles, "rate", "a number from 0 to 1000");
  // A loop of no length would give its burst again in every update.
  source.Require(_loop ? _duration > 0 : _duration >= 0, "duration", "a time, above 0 in a loop");
  source.Require(_lifetime.x > 0 && _lifetime.y > 0, "lifetime", "times above 0");
}

}  // namespace hexfold::inline engine
