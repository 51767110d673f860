#include "engine/tasks/waits.hpp"

namespace hexfold::inline engine {

Task<> NextFrame(const CancellationToken& token) { return Delay(0, token); }

Task<> EndOfFrame(const CancellationToken& token) {
  return Scheduler::Current().ResumeAtEndOfFrame().CancelWith(token);
}

Task<> Delay(float seconds, const CancellationToken& token) { return Delay(seconds, TimeKind::Scaled, token); }

Task<> Delay(float seconds, TimeKind kind, const CancellationToken& token) {
  return Scheduler::Current().ResumeAt(TimeNow(kind) + seconds, kind).CancelWith(token);
}

Task<> Scheduler::ResumeAt(double time, TimeKind kind) {
  _waits.push_back({FrameClock::Current().Frame(), time, kind, {}});
  return _waits.back().Done.GetTask();
}

Task<> Scheduler::ResumeAtEndOfFrame() { return _endOfFrame.emplace_back().GetTask(); }

void Scheduler::ResumeDue() {
  // Nine frames of 1/60 s must count as 0.15 s, whichever way the floats were rounded.
  constexpr double kTolerance = 1e-5;
  const FrameClock& clock = FrameClock::Current();
  // NOLINTNEXTLINE(modernize-loop-convert): by index, because a resumed task adds its next wait to the list.
  for (std::size_t i = 0, count = _waits.size(); i < count; ++i) {
    Wait& wait = _waits[i];
    if (wait.Frame < clock.Frame() && wait.Time <= clock.Now(wait.Kind) + kTolerance) wait.Done.SetResult();
  }
  std::erase_if(_waits, [](const Wait& wait) { return wait.Done.IsDone(); });
}

void Scheduler::ResumeEndOfFrame() {
  for (CompletionSource<>& wait : std::exchange(_endOfFrame, {})) wait.SetResult();
}

}  // namespace hexfold::inline engine
