#pragma once

// Tweens run a value from one end to the other in game time:
//
//   co_await Tween::Scale(node, Vec2{0}, Vec2{1}, 0.25F).WithEase(Ease::OutBack).WithDelay(0.2F).Play();
//
// A tween writes its start value when it is played and advances from the next frame on, also on inactive nodes.

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ambient.hpp"
#include "engine/base/math.hpp"
#include "engine/motion/ease.hpp"
#include "engine/tasks/task.hpp"

namespace hexfold::inline engine {

class Node;
namespace detail {
class Motion;
}

// A tween or sequence that has been played. A default handle is simply not active.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<detail::Motion> motion) : _motion(std::move(motion)) {}

  bool IsActive() const;
  // Stops where it is, without its completion step.
  void Cancel() const;
  // Jumps to the end, with its completion step.
  void Complete() const;

  // Ends when the motion does, by completing or by being cancelled.
  Task<> Ended() const;
  auto operator co_await() const { return Ended().operator co_await(); }

 private:
  std::weak_ptr<detail::Motion> _motion;
};

enum class LoopMode { Restart, Yoyo };

class [[nodiscard]] Tween {
 public:
  static constexpr int kForever = -1;

  // `apply` gets the eased progress, from 0 to 1.
  Tween(float duration, std::function<void(float)> apply) : _duration(duration), _apply(std::move(apply)) {}

  // Runs a float, a vector or a colour.
  template <class T, class Setter>
  static Tween Value(T from, T to, float duration, Setter set) {
    return {duration, [from, to, set](float t) { set(Lerp(from, to, t)); }};
  }
  // These two are bound to the node.
  static Tween Move(Node& node, Vec2 from, Vec2 to, float duration);
  static Tween Scale(Node& node, Vec2 from, Vec2 to, float duration);

  Tween&& WithEase(Ease ease) &&;
  // Holds the start value during the delay.
  Tween&& WithDelay(float seconds) &&;
  Tween&& WithLoops(int count, LoopMode mode = LoopMode::Restart) &&;
  // The tween is cancelled, and never writes again, once any of its owners is gone or its tokens cancelled.
  Tween&& BoundTo(const Object& owner) &&;
  Tween&& BoundTo(CancellationToken token) &&;
  Tween&& OnComplete(std::function<void()> step) &&;

  TweenHandle Play() &&;

 private:
  friend class Sequence;
  friend class detail::Motion;

  float Length() const;
  float ProgressAt(float time) const;

  float _duration;
  std::function<void(float)> _apply;
  Ease _ease = Ease::Linear;
  float _delay = 0;
  int _loops = 1;
  LoopMode _loopMode = LoopMode::Restart;
  std::vector<CancellationToken> _bonds;
  std::function<void()> _onComplete;
};

// Tweens on one time line. One whose owner has gone drops out, and the others go on.
class Sequence {
 public:
  // After everything so far.
  Sequence& Append(Tween tween);
  Sequence& AppendInterval(float seconds);
  // Together with the tween appended last.
  Sequence& Join(Tween tween);
  Sequence& BoundTo(const Object& owner);

  // Leaves the sequence empty.
  TweenHandle Play();

 private:
  friend class Tween;
  friend class detail::Motion;

  struct Step {
    float Start;
    Tween Motion;
    bool IsDone = false;
  };

  std::vector<Step> _steps;
  float _lastStart = 0;
  float _length = 0;
  std::vector<CancellationToken> _bonds;
};

class TweenRunner : public Ambient<TweenRunner> {
 public:
  TweenHandle Start(Sequence sequence);
  void Advance(float seconds);
  // Drops every motion without calling anything.
  void Clear() { _motions.clear(); }

 private:
  std::vector<std::shared_ptr<detail::Motion>> _motions;
};

}  // namespace hexfold::inline engine
