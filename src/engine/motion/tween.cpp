/*
 * Plays tweens and sequences, both as a detail::Motion that TweenRunner's list owns while a
 * TweenHandle holds only a weak pointer. Start writes the opening values and lists the motion.
 * From a later frame on, Advance adds the frame time, and RunTo applies the steps that are due,
 * then runs their completions. Cancelled bonds are noticed by polling, so such a motion ends, and
 * its awaiters go on, at a later pass of the runner.
 */
#include "engine/motion/tween.hpp"

#include <algorithm>
#include <optional>

#include "engine/base/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/tasks/frame_clock.hpp"

namespace hexfold::inline engine {

namespace detail {

// A sequence under way; a single tween is a sequence of one.
class Motion {
 public:
  explicit Motion(Sequence sequence) : _sequence(std::move(sequence)), _startFrame(FrameClock::Current().Frame()) {}

  bool IsActive() const { return !_hasEnded && !AnyCancelled(_sequence._bonds); }
  bool HasEnded() const { return _hasEnded; }

  Task<> Ended() {
    if (!_ended) _ended.emplace();
    return _ended->GetTask();
  }

  void WriteStartValues() {
    for (const Sequence::Step& step : _sequence._steps) {
      const Tween& tween = step.Motion;
      // Later steps are left alone, as their start values would show before their turn.
      if (step.Start == 0 && IsActive() && !AnyCancelled(tween._bonds)) tween._apply(0);
    }
  }

  void Advance(float seconds) {
    // Sums of frame times fall a hair short of the round durations they should reach.
    constexpr float kTolerance = 1e-5F;
    if (FrameClock::Current().Frame() == _startFrame) return;
    _time += seconds;
    // The tolerance goes into the compared time and not into _time, so it does not add up over
    // frames.
    RunTo(static_cast<float>(_time) + kTolerance);
  }

  void Complete() {
    // A motion that loops forever has no end to jump to, so it just stops, without completions.
    if (std::isfinite(_sequence._length)) RunTo(std::numeric_limits<float>::max());
    End();
  }

  void End() {
    _hasEnded = true;
    if (_ended) _ended->SetResult();
  }

 private:
  static bool AnyCancelled(const std::vector<CancellationToken>& tokens) {
    return std::ranges::any_of(tokens, &CancellationToken::IsCancelled);
  }

  void RunTo(float time) {
    if (_hasEnded) return;
    const bool isLast = time >= _sequence._length;
    // Held back until the loop is over, so that a completion finds the other steps' values for
    // this time already written.
    std::vector<const std::function<void()>*> completions;
    for (Sequence::Step& step : _sequence._steps) {
      if (IsActive() && Run(step, time, isLast) && step.Motion._onComplete) {
        completions.push_back(&step.Motion._onComplete);
      }
    }
    // A completion step sees its own handle as inactive, and may start the next motion through it.
    const bool isOver = isLast || !IsActive();
    _hasEnded |= isOver;
    for (const auto* completion : completions) RunGuarded("A tween's completion", *completion);
    if (isOver) End();
  }

  // Returns whether the step has just completed.
  bool Run(Sequence::Step& step, float time, bool isLast) {
    const Tween& tween = step.Motion;
    const float local = time - step.Start;
    if (step.IsDone || AnyCancelled(tween._bonds)) return false;
    step.IsDone = isLast || local >= tween.Length();
    if (!step.IsDone && local < 0) return false;
    try {
      tween._apply(tween.ProgressAt(step.IsDone ? tween.Length() : local));
    } catch (const std::exception& error) {
      Log::Error("[Engine] A tween failed: {0}", error.what());
      // Ends the whole motion, not just this step: RunTo then finds it inactive and skips the
      // steps that follow.
      End();
      return false;
    }
    return step.IsDone;
  }

  Sequence _sequence;
  std::int64_t _startFrame;
  double _time = 0;
  bool _hasEnded = false;
  std::optional<CompletionSource<>> _ended;
};

}  // namespace detail

bool TweenHandle::IsActive() const {
  const auto motion = _motion.lock();
  return motion && motion->IsActive();
}

void TweenHandle::Cancel() const {
  if (const auto motion = _motion.lock()) motion->End();
}

void TweenHandle::Complete() const {
  if (const auto motion = _motion.lock()) motion->Complete();
}

// A motion that is over or already released gives a finished task, so awaiting an old handle does
// not hang.
Task<> TweenHandle::Ended() const { return IsActive() ? _motion.lock()->Ended() : CompletedTask(); }

Tween Tween::Move(Node& node, Vec2 from, Vec2 to, float duration) {
  // The setter holds a plain reference; the bond is what keeps it from being called once the node
  // is gone.
  return Value(from, to, duration, [&node](Vec2 position) { node.SetPosition(position); }).BoundTo(node);
}

Tween Tween::Scale(Node& node, Vec2 from, Vec2 to, float duration) {
  return Value(from, to, duration, [&node](Vec2 scale) { node.SetScale(scale); }).BoundTo(node);
}

Tween&& Tween::WithEase(Ease ease) && {
  _ease = ease;
  return std::move(*this);
}

Tween&& Tween::WithDelay(float seconds) && {
  _delay = seconds;
  return std::move(*this);
}

Tween&& Tween::WithLoops(int count, LoopMode mode) && {
  _loops = count;
  _loopMode = mode;
  return std::move(*this);
}

Tween&& Tween::BoundTo(const Object& owner) && { return std::move(*this).BoundTo(owner.Lifetime()); }

Tween&& Tween::BoundTo(CancellationToken token) && {
  _bonds.push_back(std::move(token));
  return std::move(*this);
}

Tween&& Tween::OnComplete(std::function<void()> step) && {
  _onComplete = std::move(step);
  return std::move(*this);
}

TweenHandle Tween::Play() && {
  Sequence sequence;
  // Moved to the sequence so that losing an owner ends the whole motion. Left on the tween, the
  // bonds would only drop its step, and one that loops forever would stay active.
  sequence._bonds = std::exchange(_bonds, {});
  return sequence.Append(std::move(*this)).Play();
}

float Tween::Length() const {
  if (_loops == kForever) return std::numeric_limits<float>::infinity();
  // The delay counts once, not per loop: delay 1, duration 2 and three loops make 7.
  return _delay + std::max(_duration, 0.0F) * static_cast<float>(_loops);
}

float Tween::ProgressAt(float time) const {
  const bool isYoyo = _loopMode == LoopMode::Yoyo;
  if (time >= Length()) return isYoyo && _loops % 2 == 0 ? 0 : 1;
  // Past the delay, only a tween that loops forever can get here with no duration, and it must not
  // reach the division.
  if (time <= _delay || _duration <= 0) return 0;
  const float laps = (time - _delay) / _duration;
  const float share = laps - std::floor(laps);
  // With delay 1, duration 2 and two yoyo loops, time 3.5 is 1.25 laps: a share of 0.25 on the way
  // back, so Evaluate gets 0.75.
  const bool isReturning = isYoyo && std::fmod(laps, 2.0F) >= 1;
  return Evaluate(_ease, isReturning ? 1 - share : share);
}

Sequence& Sequence::Append(Tween tween) {
  _lastStart = _length;
  return Join(std::move(tween));
}

Sequence& Sequence::AppendInterval(float seconds) {
  _length += seconds;
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  // Append of 1 s, AppendInterval of 0.5 and Join of 2 start both tweens at 0 and make the length
  // 2, where the next Append begins.
  _length = std::max(_length, _lastStart + tween.Length());
  _steps.push_back({_lastStart, std::move(tween)});
  return *this;
}

Sequence& Sequence::BoundTo(const Object& owner) {
  _bonds.push_back(owner.Lifetime());
  return *this;
}

TweenHandle Sequence::Play() { return TweenRunner::Current().Start(std::exchange(*this, {})); }

TweenHandle TweenRunner::Start(Sequence sequence) {
  const auto motion = std::make_shared<detail::Motion>(std::move(sequence));
  motion->WriteStartValues();
  _motions.push_back(motion);
  return TweenHandle(motion);
}

// The count is taken up front, so motions started by callbacks wait for the next call.
void TweenRunner::Advance(float seconds) {
  // NOLINTNEXTLINE(modernize-loop-convert): by index, because completion steps play further tweens.
  for (std::size_t i = 0, count = _motions.size(); i < count; ++i) _motions[i]->Advance(seconds);

  // What a motion's callbacks own is released only once the list is in order again.
  std::vector<std::shared_ptr<detail::Motion>> ended;
  std::erase_if(_motions, [&ended](const auto& motion) {
    if (motion->HasEnded()) ended.push_back(motion);
    return motion->HasEnded();
  });
}

}  // namespace hexfold::inline engine
