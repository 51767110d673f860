/*
 * Cancels through the state that tokens share, marking it before the tasks end, so that a task
 * joining meanwhile is cancelled at once by `CancelWith`.
 */
#include "engine/tasks/cancellation.hpp"

#include <utility>

#include "engine/tasks/task.hpp"

namespace hexfold::inline engine {

void CancellationSource::Cancel() {
  _token._state->IsCancelled = true;
  detail::TaskState::CancelAll(std::exchange(_token._state->Tasks, {}));
}

const CancellationToken& CancellationSource::Renew() {
  Cancel();
  _token = CancellationToken(std::make_shared<detail::CancellationState>());
  return _token;
}

}  // namespace hexfold::inline engine
