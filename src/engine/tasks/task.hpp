#pragma once

// Tasks: steps that take more than one frame, written as coroutines.
//
// A task starts when it is called and runs on whether or not anyone keeps it. Awaiting a finished task costs no frame,
// and a task that finishes resumes its waiters at once. Coroutines take their arguments by value, and no capturing
// lambda is a coroutine.
//
// A failure is an exception: it reaches the waiters, or the log when there are none. Cancellation is not. A cancelled
// task simply never continues from the `co_await` at which it stands: its locals are destroyed, so scope guards run,
// and whoever awaits it is cancelled in turn. What the cancelled task was waiting for runs on.
//
// A coroutine that is a method of an `Object` is cancelled when that object goes. Work that must outlive the object
// belongs in a free function.

#include <coroutine>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/objects/object.hpp"
#include "engine/tasks/cancellation.hpp"

namespace hexfold::inline engine {

enum class TaskStatus { Pending, Succeeded, Failed, Cancelled };

namespace detail {

// What the handles of one task share. A coroutine's state also owns the way into its frame.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  TaskState() = default;
  TaskState(const TaskState&) = delete;
  TaskState& operator=(const TaskState&) = delete;
  ~TaskState();

  TaskStatus Status() const { return _status; }
  void SetError(std::exception_ptr error) { _error = std::move(error); }
  void RethrowFailure();
  void LogFailureAs(std::string format);

  // Ends the task as failed when it has an error, else as succeeded.
  void Finish();
  void Cancel();
  void CancelWith(const CancellationToken& token);
  static void CancelAll(const std::vector<std::weak_ptr<TaskState>>& tasks);
  static void CancelEveryCoroutine();

  void Attach(std::coroutine_handle<> frame);
  // Returns false when the coroutine may go straight on.
  bool SuspendOn(TaskState& awaited, bool survivesCancellation);

 private:
  void End(TaskStatus status);
  void ReportFailure();

  TaskStatus _status = TaskStatus::Pending;
  std::exception_ptr _error;
  bool _isErrorSeen = false;
  std::optional<std::string> _failureFormat;
  std::vector<std::weak_ptr<TaskState>> _waiters;

  std::coroutine_handle<> _frame;
  std::list<std::weak_ptr<TaskState>>::iterator _amongCoroutines;
  bool _isRunning = false;
  bool _isCancelRequested = false;
  bool _survivesCancellation = false;
};

template <class T>
struct ResultState : TaskState {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Result;
};

template <class T>
struct PromiseReturn {
  void return_value(T value) { State->Result.emplace(std::move(value)); }
  std::shared_ptr<ResultState<T>> State = std::make_shared<ResultState<T>>();
};

template <>
struct PromiseReturn<void> {
  void return_void() {}
  std::shared_ptr<ResultState<void>> State = std::make_shared<ResultState<void>>();
};

template <class T, bool kSurvivesCancellation = false>
struct Awaiter {
  // Even a finished task goes through await_suspend, where a cancellation that came while running takes effect.
  bool await_ready() const { return false; }

  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> waiter) const {
    return waiter.promise().State->SuspendOn(*Awaited, kSurvivesCancellation);
  }

  auto await_resume() const {
    Awaited->RethrowFailure();
    if constexpr (kSurvivesCancellation) {
      return Awaited->Status() == TaskStatus::Succeeded;
    } else if constexpr (std::is_copy_constructible_v<T>) {
      return Awaited->Result.value();
    } else if constexpr (!std::is_void_v<T>) {
      return std::move(Awaited->Result).value();
    }
  }

  std::shared_ptr<ResultState<T>> Awaited;
};

}  // namespace detail

// A handle to a task. Copies share it, and any number of tasks may await it (one only, for a move-only result).
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::PromiseReturn<T> {
    promise_type() = default;

    template <class Owner, class... Rest>
      requires std::is_convertible_v<Owner*, const Object*>
    explicit promise_type(Owner& owner, Rest&... /*arguments*/) : _lifetime(owner.Lifetime()) {}

    Task get_return_object() {
      this->State->Attach(std::coroutine_handle<promise_type>::from_promise(*this));
      this->State->CancelWith(_lifetime);
      return Task(this->State);
    }
    std::suspend_never initial_suspend() const { return {}; }
    void unhandled_exception() { this->State->SetError(std::current_exception()); }

    auto final_suspend() const noexcept {
      struct Finisher : std::suspend_always {
        void await_suspend(std::coroutine_handle<promise_type> frame) const noexcept {
          frame.promise().State->Finish();
        }
      };
      return Finisher{};
    }

   private:
    CancellationToken _lifetime;
  };

  explicit Task(std::shared_ptr<detail::ResultState<T>> state) : _state(std::move(state)) {}

  TaskStatus Status() const { return _state->Status(); }
  bool IsDone() const { return Status() != TaskStatus::Pending; }
  // The result of a task that has succeeded; rethrows the failure of one that has failed.
  T Result() const { return detail::Awaiter<T>{_state}.await_resume(); }

  // Lets the task run on unawaited. A failure is logged as an error, with its message in place of {0}.
  void Forget(std::string failureFormat = "[Task] Unobserved failure: {0}") const {
    _state->LogFailureAs(std::move(failureFormat));
  }

  // A task that is running at this moment ends at its next `co_await`.
  void Cancel() const { _state->Cancel(); }
  Task CancelWith(const CancellationToken& token) const {
    _state->CancelWith(token);
    return *this;
  }

  detail::Awaiter<T> operator co_await() const { return {_state}; }
  // `co_await task.Outcome()` goes on even when the task is cancelled, and gives whether it ran to its end.
  detail::Awaiter<T, true> Outcome() const { return {_state}; }

 private:
  std::shared_ptr<detail::ResultState<T>> _state;
};

// A task that is ended by hand. The first ending counts; destroying the source cancels a task still pending.
template <class T = void>
class CompletionSource {
 public:
  CompletionSource() = default;
  CompletionSource(CompletionSource&&) noexcept = default;
  CompletionSource& operator=(CompletionSource&& other) noexcept {
    std::swap(_state, other._state);
    return *this;
  }
  ~CompletionSource() {
    if (_state) _state->Cancel();
  }

  Task<T> GetTask() const { return Task<T>(_state); }
  bool IsDone() const { return _state->Status() != TaskStatus::Pending; }

  template <class... Value>
  void SetResult(Value&&... value) {
    if (IsDone()) return;
    _state->Result.emplace(std::forward<Value>(value)...);
    _state->Finish();
  }
  void SetException(std::exception_ptr error) {
    if (IsDone()) return;
    _state->SetError(std::move(error));
    _state->Finish();
  }

 private:
  std::shared_ptr<detail::ResultState<T>> _state = std::make_shared<detail::ResultState<T>>();
};

// `co_await CancelWith(token);` ties the rest of the coroutine to the token, whatever it waits for later.
class [[nodiscard]] CancelWith : public std::suspend_always {
 public:
  explicit CancelWith(CancellationToken token) : _token(std::move(token)) {}

  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> frame) const {
    detail::TaskState& self = *frame.promise().State;
    self.CancelWith(_token);
    return _token.IsCancelled() && self.SuspendOn(self, false);
  }

 private:
  CancellationToken _token;
};

Task<> CompletedTask();

// Hands `begin` a callback, and ends when that is called. Cancelled when every copy of it is dropped uncalled.
Task<> UntilCalledBack(const std::function<void(std::function<void()>)>& begin);

// Ends when every task has ended, cancelled ones included, and then fails with the first failure among them.
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace hexfold::inline engine
