#pragma once

#include <optional>
#include <string>

#include "engine/base/describe.hpp"
#include "engine/objects/object.hpp"
#include "engine/objects/ref.hpp"
#include "engine/tasks/task.hpp"

namespace hexfold::inline engine {

class Node;
class Painter;

// A behaviour or a look of a node. Content sets the fields listed in HEXFOLD_FIELDS, a scope hands it its services
// through a public `Construct(IService&, IOptionalService*, ...)`, and the scene tree calls its hooks. A hook that
// throws is logged, and the frame goes on; but a failure to be created or started also ends the component's scene.
class Component : public Object {
 public:
  Node& GetNode() const { return *_node; }

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool enabled);
  // Enabled, on a node that is active in the hierarchy.
  bool IsRunning() const { return _isRunning; }

  // Cancelled when the component stops running. Already cancelled while it does not run.
  CancellationToken RunningToken();
  // A routine is a task that ends when the component stops running. Returns the task, to await, keep or forget.
  Task<> StartRoutine(const Task<>& task) { return task.CancelWith(RunningToken()); }

  // Adds to the frame's picture. Called in tree order for running components below a canvas.
  virtual void OnDraw(Painter& /*painter*/) {}

 protected:
  // Once, active or not, when the whole template or scene stands with its fields set. Before `Construct`.
  virtual void OnCreated() {}
  // Each time the component begins to run.
  virtual void OnEnabled() {}
  // Once, before the first update.
  virtual void OnStarted() {}
  // Each frame while it runs. An override does not call these, which take the component off the frame's lists.
  virtual void OnUpdate() { _wantsUpdate = false; }
  virtual void OnLateUpdate() { _wantsLateUpdate = false; }
  // Each time it stops running, also just before it is destroyed.
  virtual void OnDisabled() {}
  // Once, while all that is being destroyed with it still exists.
  virtual void OnDestroyed() {}

 private:
  friend class Node;
  friend class Services;
  friend class World;

  // Gives the line that it has logged, when the hook throws.
  std::optional<std::string> Call(void (Component::*hook)());
  void SetUp(void (Component::*hook)());
  void Create();
  void UpdateRunning();

  Node* _node = nullptr;
  std::optional<CancellationSource> _running;
  bool _isEnabled = true;
  bool _isCreated = false;
  bool _isInjected = false;
  bool _isRunning = false;
  bool _isStartQueued = false;
  bool _wantsUpdate = true;
  bool _wantsLateUpdate = true;
};

}  // namespace hexfold::inline engine
