#pragma once

// Sprites thrown out from a node, authored as data. They move in the node's own space and in scaled time. A range is
// [least, most] or one number, and each particle draws its own value from it:
//
//   "ParticleSystem": { "sprites": ["particle_hex"], "colors": ["#FFC83D", "#5CE1FF"], "burst": 12,
//                       "lifetime": [0.4, 0.7], "speed": [200, 420], "size": [18, 34], "drag": 3,
//                       "sizeOverLife": [[0, 1], [1, 0, "InQuad"]] }

#include <vector>

#include "engine/base/math.hpp"
#include "engine/motion/curve.hpp"
#include "engine/objects/signal.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

namespace hexfold::inline engine {

enum class ParticleStop { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Component {
 public:
  // These three act on the systems below this one too. Playing again starts the emission over.
  void Play();
  void Stop(ParticleStop how = ParticleStop::StopEmitting);
  void Clear();

  // Emitting, or with particles left.
  bool IsAlive() const { return _isEmitting || !_particles.empty(); }
  std::size_t ParticleCount() const { return _particles.size(); }

  void OnDraw(Painter& painter) override;
  void Validate(const ContentValue& source) const;

  // Raised once after a play, in the first update in which neither this system nor a running one below it is alive.
  Signal<> Stopped;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnUpdate() override;

 private:
  struct Particle {
    const Sprite* Look = nullptr;
    Color Tint;
    Vec2 Position{0}, Velocity{0};
    float Size = 0, Rotation = 0, Spin = 0;
    float Age = 0, Lifetime = 0;
  };

  void Start();
  void Move(float seconds);
  void Emit(float seconds);
  Particle NewParticle() const;

  // Each particle picks one of each. A system without sprites only plays those below it.
  std::vector<SpritePtr> _sprites;
  std::vector<Color> _colors;
  bool _additive = false;

  bool _playOnEnable = false;
  // After the delay comes the burst, then `_rate` particles a second for the duration, and all that again if it loops.
  float _delay = 0;
  int _burst = 0;
  float _rate = 0;
  float _duration = 0;
  bool _loop = false;

  // A particle starts anywhere in a box of this size, and then `_radius` further along its way.
  Vec2 _area{0};
  Vec2 _radius{0};
  // Degrees, counter-clockwise from the right: the middle and the whole width of the fan.
  float _direction = 90;
  float _spread = 360;
  Vec2 _lifetime{1};
  Vec2 _speed{0};
  // The sprite's width.
  Vec2 _size{32};
  Vec2 _rotation{0};
  Vec2 _spin{0};
  // Downwards, in units a second squared.
  float _gravity = 0;
  // The speed falls to a third in about 1 / drag seconds.
  float _drag = 0;
  // Over the share of its life that a particle has lived.
  Curve _sizeOverLife = Curve::Constant(1);
  Curve _alphaOverLife = Curve::Constant(1);

  std::vector<Particle> _particles;
  float _time = 0;
  float _owed = 0;
  bool _isEmitting = false;
  bool _isBurstDue = false;
  bool _isStopDue = false;

  HEXFOLD_FIELDS(ParticleSystem, _sprites, _colors, _additive, _playOnEnable, _delay, _burst, _rate, _duration, _loop,
                 _area, _radius, _direction, _spread, _lifetime, _speed, _size, _rotation, _spin, _gravity, _drag,
                 _sizeOverLife, _alphaOverLife)
};

}  // namespace hexfold::inline engine
