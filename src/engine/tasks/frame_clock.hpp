#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/base/ambient.hpp"

namespace hexfold::inline engine {

enum class TimeKind {
  Scaled,    // game time: follows the time scale, and skips stalls
  Unscaled,  // ignores the time scale
  Real,      // also counts stalls in full
};

// The time of the frame being run, in seconds since launch. It stands still during a frame.
class FrameClock : public Ambient<FrameClock> {
 public:
  static constexpr float kFrameSeconds = 1.0F / 60;
  // After a stall the game goes on where it was, rather than jumping ahead.
  static constexpr float kMaxFrameSeconds = 0.1F;

  void Advance(float realSeconds) {
    ++_frame;
    _unscaledDelta = std::min(realSeconds, kMaxFrameSeconds);
    _delta = _unscaledDelta * _scale;
    _scaled += _delta;
    _unscaled += _unscaledDelta;
    _real += realSeconds;
  }

  std::int64_t Frame() const { return _frame; }
  float Delta() const { return _delta; }
  float UnscaledDelta() const { return _unscaledDelta; }
  double Now(TimeKind kind = TimeKind::Scaled) const {
    if (kind == TimeKind::Real) return _real;
    return kind == TimeKind::Scaled ? _scaled : _unscaled;
  }

  void SetScale(float scale) { _scale = scale; }

 private:
  std::int64_t _frame = 0;
  float _scale = 1;
  float _delta = 0;
  float _unscaledDelta = 0;
  double _scaled = 0;
  double _unscaled = 0;
  double _real = 0;
};

inline float DeltaTime() { return FrameClock::Current().Delta(); }
inline float UnscaledDeltaTime() { return FrameClock::Current().UnscaledDelta(); }
inline double TimeNow(TimeKind kind = TimeKind::Scaled) { return FrameClock::Current().Now(kind); }

}  // namespace hexfold::inline engine
