#pragma once

#include <ctime>

namespace hexfold::bench {

// Runs from when it is made.
template <clockid_t Clock>
class Stopwatch {
 public:
  double Milliseconds() const { return Now() - _start; }

 private:
  static double Now() {
    timespec time{};
    clock_gettime(Clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
  }

  double _start = Now();
};

using WallTime = Stopwatch<CLOCK_MONOTONIC>;
// These two stand still while the processor serves someone else.
using ThreadTime = Stopwatch<CLOCK_THREAD_CPUTIME_ID>;
using ProcessTime = Stopwatch<CLOCK_PROCESS_CPUTIME_ID>;

}  // namespace hexfold::bench
