/*
 * Computes application time from the installed source or, without one, the platform's clock, and
 * adds the shift. Source and shift are static, so a change to either shows in the next reading
 * anywhere.
 */
#include "foundation/clock/time_service.hpp"

#include "engine/platform/platform.hpp"

namespace hexfold::inline foundation {

ITimeSource::~ITimeSource() {
  // Destroying a source that has been replaced must leave its successor installed.
  if (TimeService::_timeSource == this) TimeService::_timeSource = nullptr;
}

void TimeService::Reset() {
  _timeSource = nullptr;
  ResetTimeShift();
}

Instant TimeService::UtcNow() { return (_timeSource != nullptr ? _timeSource->Now() : DeviceNow()) + _timeShift; }

std::int64_t TimeService::UtcNowUnixSeconds() {
  return std::chrono::floor<std::chrono::seconds>(UtcNow()).time_since_epoch().count();
}

std::int64_t TimeService::TodayStartUnixSeconds() {
  // Flooring to days drops the time of day: 90000 seconds becomes 86400, the start of the second
  // day.
  return std::chrono::sys_seconds(std::chrono::floor<std::chrono::days>(UtcNow())).time_since_epoch().count();
}

Instant TimeService::UnixSecondsToUtcDateTime(std::int64_t unixSeconds) {
  return Instant(std::chrono::seconds(unixSeconds)) + _timeShift;
}

Instant TimeService::DeviceNow() {
  return Instant(std::chrono::milliseconds(IPlatform::Current().Clock().UtcMilliseconds()));
}

DateTime TimeService::ToLocal(Instant instant) {
  const std::int64_t utc = instant.time_since_epoch().count();
  return {utc + IPlatform::Current().Clock().LocalOffsetMilliseconds(utc)};
}

}  // namespace hexfold::inline foundation
