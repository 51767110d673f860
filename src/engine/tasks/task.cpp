/*
 * Keeps the state of a task from its start to its single end and passes that end on to whoever
 * waits. `SuspendOn` enters a coroutine among the waiters of another task, and `End` destroys the
 * finished frame, then resumes or cancels those waiters. Coroutines are also listed globally, so
 * that `CancelEveryCoroutine` can reach them.
 */
#include "engine/tasks/task.hpp"

#include <ranges>

#include "engine/base/log.hpp"

namespace hexfold::inline engine {

namespace detail {
namespace {

std::list<std::weak_ptr<TaskState>>& Coroutines() {
  // A list, because each task keeps an iterator to its own entry, which must stay valid while
  // others come and go.
  static std::list<std::weak_ptr<TaskState>> coroutines;
  return coroutines;
}

}  // namespace

TaskState::~TaskState() { ReportFailure(); }

void TaskState::RethrowFailure() {
  if (!_error) return;
  _isErrorSeen = true;
  std::rethrow_exception(_error);
}

void TaskState::LogFailureAs(std::string format) {
  _failureFormat = std::move(format);
  if (_status == TaskStatus::Failed) ReportFailure();
}

// Logs at most once, as `RethrowFailure` marks the error as seen. Without an error it throws
// nothing, and nothing is logged.
void TaskState::ReportFailure() {
  if (_isErrorSeen) return;
  const std::string_view format = _failureFormat ? std::string_view(*_failureFormat) : "[Task] Unobserved failure: {0}";
  try {
    RethrowFailure();
  } catch (const std::exception& error) {
    Log::Error(format, error.what());
  } catch (...) {
    Log::Error(format, "unknown exception");
  }
}

void TaskState::Attach(std::coroutine_handle<> frame) {
  _frame = frame;
  _isRunning = true;
  _amongCoroutines = Coroutines().insert(Coroutines().end(), weak_from_this());
}

void TaskState::Finish() { End(_error ? TaskStatus::Failed : TaskStatus::Succeeded); }

void TaskState::Cancel() {
  _isCancelRequested = true;
  // A running coroutine cannot have its frame destroyed under it. It is only marked, and ends at
  // its next `SuspendOn`.
  if (!_isRunning) End(TaskStatus::Cancelled);
}

void TaskState::CancelWith(const CancellationToken& token) {
  if (!token._state) return;
  if (token.IsCancelled()) {
    Cancel();
    return;
  }
  auto& tasks = token._state->Tasks;
  // A long-lived token sheds its finished tasks whenever its list would have to grow.
  if (tasks.size() == tasks.capacity()) std::erase_if(tasks, [](const auto& task) { return task.expired(); });
  tasks.push_back(weak_from_this());
}

void TaskState::CancelAll(const std::vector<std::weak_ptr<TaskState>>& tasks) {
  // All are marked first, so that the end of one cannot resume another.
  for (const auto& entry : tasks) {
    if (const auto task = entry.lock()) task->_isCancelRequested = true;
  }
  for (const auto& entry : std::views::reverse(tasks)) {
    if (const auto task = entry.lock()) task->Cancel();
  }
}

void TaskState::CancelEveryCoroutine() {
  // Scope guards may start further tasks on their way out.
  constexpr int kMaxSweeps = 8;
  for (int sweep = 0; sweep < kMaxSweeps && !Coroutines().empty(); ++sweep) {
    // Works on a copy, since each task that ends erases itself from the list.
    CancelAll({Coroutines().begin(), Coroutines().end()});
  }
}

// True means that the coroutine must not go on: it now waits, or its frame has already been
// destroyed. False lets it continue without suspending.
bool TaskState::SuspendOn(TaskState& awaited, bool survivesCancellation) {
  if (_isCancelRequested || (awaited._status == TaskStatus::Cancelled && !survivesCancellation)) {
    End(TaskStatus::Cancelled);
    return true;
  }
  if (awaited._status != TaskStatus::Pending) return false;
  _isRunning = false;
  _survivesCancellation = survivesCancellation;
  awaited._waiters.push_back(weak_from_this());
  return true;
}

void TaskState::End(TaskStatus status) {
  if (_status != TaskStatus::Pending) return;
  // Destroying the frame or resuming a waiter may drop the last other reference to this state.
  const auto keepAlive = shared_from_this();
  _status = status;
  _isRunning = false;
  if (_frame) {
    Coroutines().erase(_amongCoroutines);
    // The status is set and the handle emptied by now, so a scope guard that cancels this same
    // task changes nothing.
    std::exchange(_frame, {}).destroy();
  }
  if (_failureFormat) ReportFailure();

  for (const auto& entry : std::exchange(_waiters, {})) {
    const auto waiter = entry.lock();
    if (!waiter || waiter->_status != TaskStatus::Pending) continue;
    if (waiter->_isCancelRequested || (status == TaskStatus::Cancelled && !waiter->_survivesCancellation)) {
      waiter->Cancel();
    } else {
      // Set before resuming, so that a `Cancel` from within the waiter only marks it.
      waiter->_isRunning = true;
      waiter->_frame.resume();
    }
  }
}

}  // namespace detail

Task<> CompletedTask() { co_return; }

Task<> UntilCalledBack(const std::function<void(std::function<void()>)>& begin) {
  const auto source = std::make_shared<CompletionSource<>>();
  begin([source] { source->SetResult(); });
  return source->GetTask();
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr firstFailure;
  for (const Task<>& task : tasks) {
    try {
      // Each task is awaited even after a failure. The failure kept is the first in list order,
      // not in time.
      co_await task.Outcome();
    } catch (...) {
      if (!firstFailure) firstFailure = std::current_exception();
    }
  }
  if (firstFailure) std::rethrow_exception(firstFailure);
}

}  // namespace hexfold::inline engine
