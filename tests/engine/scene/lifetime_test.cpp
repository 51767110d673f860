/*
 * Checks how long nodes, components, tasks, tweens and listeners live when something is destroyed,
 * deactivated or throws in the middle of a frame. A Recorder writes its lifecycle calls and the
 * progress of its coroutines to the fixture's _trace, so the order of the entries is what most
 * tests compare. Destruction is requested at once but carried out at the end of the frame, and
 * several tests turn on that gap.
 */
#include <optional>

#include <gmock/gmock.h>

#include "engine/base/scope_guard.hpp"
#include "engine/motion/tween.hpp"
#include "engine/objects/signal.hpp"
#include "engine/tasks/waits.hpp"
#include "support/loop_test.hpp"

namespace hexfold {

namespace {

using testing::ElementsAre;

class Recorder : public Component {
 public:
  explicit Recorder(std::vector<std::string>& trace) : _trace(trace) {}

  Task<> Wait(Task<> awaited) {
    // Runs however the coroutine ends, also when it is cancelled while suspended. It asks for the
    // node's name, so the component and its node must still be usable then.
    const ScopeGuard left([this] { _trace.push_back("left " + GetNode().Name()); });
    co_await awaited;
    _trace.emplace_back("went on");
  }

  Task<> DestroyItself() {
    const ScopeGuard left([this] { _trace.push_back("left " + GetNode().Name()); });
    GetNode().Destroy();
    // The node is already marked for destruction, yet this wait still resumes because the frame is
    // not over. The wait for the next frame does not.
    co_await EndOfFrame();
    _trace.emplace_back("end of frame");
    co_await NextFrame();
    _trace.emplace_back("went on");
  }

  std::function<void()> Step;

 protected:
  void OnCreated() override { _trace.emplace_back("created"); }
  void OnEnabled() override { _trace.emplace_back("enabled"); }
  void OnStarted() override { _trace.emplace_back("started"); }
  void OnUpdate() override {
    if (Step) Step();
  }
  void OnDisabled() override { _trace.emplace_back("disabled"); }
  void OnDestroyed() override { _trace.emplace_back("destroyed"); }

 private:
  std::vector<std::string>& _trace;
};

class LifetimeTest : public LoopTest {
 protected:
  // The recorders write to _trace as they are destroyed, so the world must be emptied while the
  // fixture's members still exist.
  void TearDown() override { World::Current().Clear(); }

  std::vector<std::string> Take() { return std::exchange(_trace, {}); }

  std::vector<std::string> _trace;
  // The order of these members matters: each initialiser uses ones declared above it, and adding
  // the recorder already writes "created" and "enabled".
  Ref<Node> _parent = &Node::Create("parent");
  Ref<Node> _node = &Node::Create("node", _parent.Get());
  Ref<Recorder> _recorder = &_node->Add<Recorder>(_trace);
};

TEST_F(LifetimeTest, AnObjectDestroyedInItsOwnUpdateLastsToTheEndOfTheFrame) {
  _recorder->Step = [this] {
    // The node is doomed through its parent and twice by itself, yet it is disabled and destroyed
    // once. Its name can still be read in this update.
    _parent->Destroy();
    _node->Destroy();
    _node->Destroy();
    _trace.push_back(_node->Name());
  };
  RunFrames(2);
  EXPECT_THAT(_trace, ElementsAre("created", "enabled", "started", "node", "disabled", "destroyed"));
  EXPECT_FALSE(_recorder);
  EXPECT_THROW(_node->Name(), std::logic_error);
  EXPECT_EQ(World::Current().NodeCount(), 0U);
}

TEST_F(LifetimeTest, AMethodsTaskEndsWithItsObjectWhileTheObjectIsStillWhole) {
  CompletionSource<> source;
  const auto task = _recorder->Wait(source.GetTask());
  Take();
  _parent->Destroy();
  RunFrames(1);
  // Comes after the task has been cancelled, so it must not resume it: "went on" is missing from
  // the trace.
  source.SetResult();
  EXPECT_THAT(_trace, ElementsAre("started", "disabled", "destroyed", "left node"));
  EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
}

TEST_F(LifetimeTest, AnObjectThatDestroysItselfInItsTaskSeesItsFrameOutAndNoMore) {
  std::optional<Task<>> task;
  _recorder->Step = [&] {
    // Starts the coroutine once. It runs up to its first await before "update" is written.
    if (!task) task = _recorder->DestroyItself();
    _trace.emplace_back("update");
  };
  Take();
  RunFrames(3);
  EXPECT_THAT(_trace, ElementsAre("started", "update", "end of frame", "disabled", "destroyed", "left node"));
  EXPECT_EQ(task->Status(), TaskStatus::Cancelled);
}

TEST_F(LifetimeTest, DeactivatingStopsUpdatesAndRoutinesButNotTweensTasksOrListeners) {
  int updates = 0;
  int heard = 0;
  Signal<> signal;
  signal.Add(_recorder.Get(), [&heard] { ++heard; });
  _recorder->Step = [&updates] { ++updates; };
  // The same coroutine is started twice, as a routine and as a plain task. Deactivating cancels
  // the routine alone.
  const auto routine = _recorder->StartRoutine(_recorder->Wait(Delay(0.1F)));
  const auto task = _recorder->Wait(Delay(0.1F));
  Tween::Move(*_node, {0, 0}, {5, 0}, 0.1F).Play();

  _parent->SetActive(false);
  signal.Raise();
  RunSeconds(0.2F);
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(routine.Status(), TaskStatus::Cancelled);
  EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
  EXPECT_EQ(_node->Position().x, 5);

  _parent->SetActive(true);
  RunFrames(3);
  // Activating the parent again resumes updates at one a frame.
  EXPECT_EQ(updates, 3);
}

TEST_F(LifetimeTest, ATweenThatDestroysItsNodeNeverCompletesButReleasesItsWaiter) {
  int writes = 0;
  bool hasCompleted = false;
  const auto destroyOnSecondWrite = [&](float) {
    // The first write comes from Play and the second from the first frame. No third follows,
    // although the tween would last a second.
    if (++writes == 2) _node->Destroy();
  };
  const auto ended =
      Tween(1, destroyOnSecondWrite).BoundTo(*_node).OnComplete([&] { hasCompleted = true; }).Play().Ended();
  RunSeconds(2);
  EXPECT_EQ(writes, 2);
  EXPECT_FALSE(hasCompleted);
  EXPECT_EQ(ended.Status(), TaskStatus::Succeeded);
}

TEST_F(LifetimeTest, ListenersMayBeRemovedDestroyedOrAddedDuringARaise) {
  Take();
  auto signal = std::make_unique<Signal<int>>();
  auto destroyed = std::make_unique<Object>();
  const Object removed;
  const Object other;
  // Disturbs the raise in every way at once: it removes one listener, destroys another's owner,
  // adds a new one, deletes the signal and throws. The raise must still reach the last listener,
  // and the one added now is not called.
  signal->Add(&other, [&](int) {
    signal->Remove(&removed);
    destroyed.reset();
    signal->Add(&other, [this](int) { _trace.emplace_back("added"); });
    signal.reset();
    throw std::runtime_error("boom");
  });
  signal->Add(&removed, [this](int) { _trace.emplace_back("removed"); });
  signal->Add(destroyed.get(), [this](int) { _trace.emplace_back("destroyed"); });
  signal->Add(&other, [this](int value) { _trace.push_back(std::to_string(value)); });
  signal->Raise(7);
  EXPECT_THAT(_trace, ElementsAre("7"));
  EXPECT_EQ(_log.TakeErrors("boom"), 1);
}

TEST_F(LifetimeTest, AThrowingComponentIsLoggedAndTheFrameGoesOn) {
  _recorder->Step = [] { throw std::runtime_error("boom"); };
  const auto frame = NextFrame();
  RunFrames(1);
  // The throw must not keep the rest of the frame, such as resuming waiting tasks, from running.
  EXPECT_TRUE(frame.IsDone());
  EXPECT_EQ(_log.TakeErrors("on 'node' failed: boom"), 1);
}

}  // namespace

}  // namespace hexfold
