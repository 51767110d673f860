#pragma once

#include <chrono>
#include <cstdint>

#include "engine/base/format.hpp"

namespace hexfold::inline foundation {

// A moment in UTC. Local time is only ever derived from one: the way back is an hour off once a year.
using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

class ITimeSource {
 public:
  // A source that is installed takes itself out.
  virtual ~ITimeSource();

  virtual Instant Now() const = 0;
};

// The application clock: the installed source, else the device, plus a shift for testers.
class TimeService {
 public:
  static void Init(const ITimeSource& timeSource) { _timeSource = &timeSource; }
  // Back to the device's clock, unshifted.
  static void Reset();

  // On the local wall clock.
  static DateTime Now() { return ToLocal(UtcNow()); }
  static Instant UtcNow();
  static std::int64_t UtcNowUnixSeconds();
  // Of 00:00 UTC.
  static std::int64_t TodayStartUnixSeconds();
  // Shifted like the clock.
  static Instant UnixSecondsToUtcDateTime(std::int64_t unixSeconds);

  // Neither corrected nor shifted.
  static Instant DeviceNow();
  static DateTime ToLocal(Instant instant);

  static void SetTimeShift(std::chrono::milliseconds shift) { _timeShift = shift; }
  static void AddTimeShift(std::chrono::milliseconds shift) { _timeShift += shift; }
  static void ResetTimeShift() { _timeShift = {}; }

 private:
  friend class ITimeSource;

  static inline const ITimeSource* _timeSource = nullptr;
  static inline std::chrono::milliseconds _timeShift{0};
};

}  // namespace hexfold::inline foundation
