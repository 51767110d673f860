#pragma once

// What a task can wait for in the frame loop. Waits that fall due in one frame resume in the order they began.

#include <cstdint>
#include <vector>

#include "engine/base/ambient.hpp"
#include "engine/tasks/frame_clock.hpp"
#include "engine/tasks/task.hpp"

namespace hexfold::inline engine {

// Resumes in the next frame, after the components' updates.
Task<> NextFrame(const CancellationToken& token = {});
// Resumes in this frame, after the late updates and before destroyed objects go.
Task<> EndOfFrame(const CancellationToken& token = {});
// Resumes in the first later frame by which the time has passed.
Task<> Delay(float seconds, const CancellationToken& token = {});
Task<> Delay(float seconds, TimeKind kind, const CancellationToken& token = {});

class Scheduler : public Ambient<Scheduler> {
 public:
  Task<> ResumeAt(double time, TimeKind kind);
  Task<> ResumeAtEndOfFrame();

  void ResumeDue();
  void ResumeEndOfFrame();

 private:
  struct Wait {
    std::int64_t Frame;
    double Time;
    TimeKind Kind;
    CompletionSource<> Done;
  };

  std::vector<Wait> _waits;
  std::vector<CompletionSource<>> _endOfFrame;
};

}  // namespace hexfold::inline engine
