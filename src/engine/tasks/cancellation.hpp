#pragma once

#include <memory>
#include <vector>

namespace hexfold::inline engine {

namespace detail {
class TaskState;

struct CancellationState {
  bool IsCancelled = false;
  std::vector<std::weak_ptr<TaskState>> Tasks;
};
}  // namespace detail

// The listening end of a cancellation. A default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;

  bool IsCancelled() const { return _state && _state->IsCancelled; }
  bool operator==(const CancellationToken&) const = default;

 private:
  friend class CancellationSource;
  friend class detail::TaskState;

  explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}

  std::shared_ptr<detail::CancellationState> _state;
};

// Cancels its token when told to, and when it is destroyed.
class CancellationSource {
 public:
  CancellationSource() = default;
  CancellationSource(const CancellationSource&) = delete;
  CancellationSource& operator=(const CancellationSource&) = delete;
  ~CancellationSource() { Cancel(); }

  const CancellationToken& Token() const { return _token; }

  // Ends the token's waiting tasks before it returns, the youngest first, so their scope guards have run by then.
  void Cancel();
  // Cancels the present token and gives a fresh one.
  const CancellationToken& Renew();

 private:
  CancellationToken _token{std::make_shared<detail::CancellationState>()};
};

}  // namespace hexfold::inline engine
