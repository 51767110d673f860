#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/objects/signal.hpp"
#include "engine/tasks/task.hpp"
#include "meta/windows/window_request.hpp"

namespace hexfold::meta {

// Shows the game's windows, one at a time.
class IWindowManager {
 public:
  virtual ~IWindowManager() = default;

  // Loads the templates that the settings list for preloading.
  virtual Task<> PreloadAsync() = 0;
  // Ends when the window has appeared or been closed on its way in, and at once when the request was queued.
  virtual Task<> ShowAsync(ShowWindowRequest request) = 0;
  // The window stops being current at once. Ends when it is gone and a queued window, if any, has appeared.
  virtual Task<> CloseCurrentAsync() = 0;

  // The asset key of the current window; empty when there is none.
  virtual std::string CurrentKey() const = 0;
  // Whether a window is being loaded, shown or hidden, or is about to be.
  virtual bool IsInTransition() const { return _transition.use_count() > 1; }
  // Counts as a transition for as long as it is kept. For a flow that waits before it opens or closes its window.
  using Transition = std::shared_ptr<const std::monostate>;
  [[nodiscard]] Transition BeginTransition() const { return _transition; }

  bool IsCurrent(WindowType type) const { return CurrentKey() == ToString(type); }
  // No window is up, and none is on its way in or out.
  bool IsIdle() const { return CurrentKey().empty() && !IsInTransition(); }

  // A window, named by its asset key, is gone. `IsIdle` is false when another one is taking its place.
  Signal<const std::string&> OnWindowClosed;

 private:
  Transition _transition = std::make_shared<const std::monostate>();
};

}  // namespace hexfold::meta
