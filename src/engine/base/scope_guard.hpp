#pragma once

#include <utility>

namespace hexfold::inline engine {

// Runs a step on every way out of a scope: return, exception, or the cancellation of the task it stands in.
template <class Step>
class [[nodiscard]] ScopeGuard {
 public:
  explicit ScopeGuard(Step step) : _step(std::move(step)) {}
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  ~ScopeGuard() {
    if (_armed) _step();
  }

  void Dismiss() { _armed = false; }

 private:
  Step _step;
  bool _armed = true;
};

}  // namespace hexfold::inline engine
