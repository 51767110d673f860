/*
 * Runs a real WindowManager over small JSON windows and checks what is left on screen, in memory,
 * in the sound log and on the event bus. The fixture spawns a canvas with a shadow and a container
 * for the Popup and Overlay layers, which the manager uses to place and dim windows. A test starts
 * a show or close, lets frames run, often through Settle, and then looks at the live windows and
 * the shadows. Tasks that nobody reads are released with Forget, the others are kept for their
 * status or result.
 */
#include "ui/windows/core/window_manager.hpp"

#include <gmock/gmock.h>

#include "engine/scene/world.hpp"
#include "support/platform_test.hpp"
#include "ui/windows/window_components.hpp"

namespace hexfold::ui {
namespace {

using meta::WindowLayer;
using meta::WindowQueueMode;
using testing::ElementsAre;

// Its layer and its failure are fields that the JSON can set, so one class serves as popup, as
// overlay and as a window that cannot open. Close is made public so that a test can call it as the
// window itself would.
class ProbeWindow : public InputLockingWindow {
 public:
  std::string_view Id() const override { return "Probe"; }
  WindowLayer Layer() const override { return _layer; }
  Task<> ShowAsync(WindowAnimation animation, meta::WindowDataPtr data) override {
    // This is a plain function and not a coroutine, so the exception leaves the call itself and is
    // not stored in the returned task.
    if (_failsToShow) throw std::runtime_error("cannot show");
    return InputLockingWindow::ShowAsync(animation, std::move(data));
  }

  using BaseWindow::Close;

 private:
  WindowLayer _layer = WindowLayer::Popup;
  bool _failsToShow = false;

  HEXFOLD_FIELDS(ProbeWindow, _layer, _failsToShow)
};

// Keeps the names of the played sounds in order and ignores volume and muting.
class SoundLog final : public meta::IAudioService {
 public:
  void PlaySound(meta::GameAudioEvent event, float /*volumeScale*/) override { Played.push_back(ToString(event)); }
  void SetSoundVolume(float /*volume*/) override {}
  void SetMusicVolume(float /*volume*/) override {}
  void MuteAll(bool /*mute*/) override {}

  std::vector<std::string> Played;
};

class WindowManagerTest : public PlatformTest {
 protected:
  // The file names are the window keys. B and Win are copies of A, Pause differs by its layer, and
  // NoWindow loads but has no window component. The components have to be registered before Spawn
  // reads JSON that names them.
  WindowManagerTest()
      : PlatformTest({{"A.json", R"({"CanvasGroup": {}, "ProbeWindow": {}})"},
                      {"B.json", R"({"extends": "A"})"},
                      {"Win.json", R"({"extends": "A"})"},
                      {"Pause.json", R"({"extends": "A", "ProbeWindow": {"layer": "Overlay"}})"},
                      {"Failing.json", R"({"extends": "A", "ProbeWindow": {"failsToShow": true}})"},
                      {"NoWindow.json", "{}"},
                      {"shadow.json", R"({"CanvasGroup": {"alpha": 0, "blocksTouches": false}})"}}) {
    RegisterWindowComponents(ComponentRegistry::Current());
    ComponentRegistry::Current().Add<ProbeWindow>();
    _services.Add<IEventManager>(_events);
    // Writes down the name of each event on the bus, so tests can check the order of LockInput and
    // UnlockInput.
    _events.Dispatching.Add(&_windows, [this](CustomEventType kind) { _heard.push_back(ToString(kind)); });
    Spawn(R"({"Canvas": {}, "children": {
      "popupShadow": {"extends": "shadow", "WindowsShadow": {"layer": "Popup"}},
      "popupLayer": {"WindowsLayerContainer": {"layer": "Popup"}},
      "overlayShadow": {"extends": "shadow", "WindowsShadow": {"layer": "Overlay"}},
      "overlayLayer": {"WindowsLayerContainer": {"layer": "Overlay"}}}})");
  }

  // The default opacity of 0.8 is the shadow alpha that the tests expect once a window is open.
  Task<> Show(std::string key, WindowQueueMode mode = WindowQueueMode::Replace, float opacity = 0.8F) {
    return _windows.ShowAsync({std::move(key), mode, nullptr, {}, true, opacity});
  }
  // Two seconds have to be enough for the queued work of a test; a transition that still runs
  // after them fails the test.
  void Settle() {
    RunSeconds(2);
    EXPECT_FALSE(_windows.IsInTransition());
  }
  // Also finds windows that exist but are not active yet, which the first test relies on.
  static std::vector<ProbeWindow*> LiveWindows() { return World::Current().FindAll<ProbeWindow>(); }
  static const CanvasGroup& Shadow(WindowLayer layer) {
    return *WindowsShadow::Get(layer)->GetNode().Find<CanvasGroup>();
  }
  // A lowered shadow must also let touches through, or an invisible one would block the game.
  static bool IsLowered(WindowLayer layer) { return Shadow(layer).Alpha == 0 && !Shadow(layer).BlocksTouches; }

  EventManager _events;
  AssetProvider _assets;
  SoundLog _audio;
  Services _services;
  WindowAnimationConfig _config;
  WindowPreloadConfig _preload;
  WindowAnimationRegistry _animations{_config};
  // The manager is built from the members above, so it has to stay below them: they are
  // constructed before it and destroyed after it.
  WindowManager _windows{_assets, _animations, _config, _preload, _audio, _services};
  std::vector<std::string> _heard;
};

TEST_F(WindowManagerTest, AWindowAppearsAfterItsShadowAndLeavesNothingBehind) {
  const Task<> show = Show("A");
  RunSeconds(0.2F);
  // At this moment the shadow already blocks touches, while the window exists but is hidden and
  // input has not been locked. The reference is only good until the window is closed, so it is not
  // used after that.
  const Node& node = LiveWindows().at(0)->GetNode();
  EXPECT_EQ(node.Parent()->Name(), "popupLayer");
  EXPECT_TRUE(Shadow(WindowLayer::Popup).BlocksTouches);
  EXPECT_FALSE(node.IsActive());
  EXPECT_TRUE(_heard.empty());

  Settle();
  EXPECT_EQ(show.Status(), TaskStatus::Succeeded);
  EXPECT_EQ(node.Find<CanvasGroup>()->Alpha, 1);
  EXPECT_FLOAT_EQ(Shadow(WindowLayer::Popup).Alpha, 0.8F);

  _windows.CloseCurrentAsync().Forget();
  // The key is cleared at once, before the closing animation has run. The second close then finds
  // nothing to do, which the single WindowClose and UnlockInput below confirm.
  EXPECT_EQ(_windows.CurrentKey(), "");
  _windows.CloseCurrentAsync().Forget();
  Settle();
  EXPECT_TRUE(LiveWindows().empty());
  EXPECT_TRUE(IsLowered(WindowLayer::Popup));
  EXPECT_FALSE(_assets.IsLoaded<Template>("A"));
  EXPECT_THAT(_audio.Played, ElementsAre("WindowOpen", "WindowClose"));
  EXPECT_THAT(_heard, ElementsAre("LockInput", "UnlockInput"));
}

TEST_F(WindowManagerTest, QueuedWindowsFollowInOrderAndTheShadowGoesWithTheirLayer) {
  Show("A", WindowQueueMode::Queue).Forget();
  // A request that has to wait is done as soon as it is queued, long before its window appears.
  EXPECT_TRUE(Show("B", WindowQueueMode::Queue, 0.5F).IsDone());
  Show("Pause", WindowQueueMode::Queue).Forget();
  Settle();
  EXPECT_EQ(_windows.CurrentKey(), "A");

  const Task<> close = _windows.CloseCurrentAsync();
  while (!close.IsDone()) {
    RunFrames(1);
    // A and B share a layer, so the shadow goes from 0.8 straight to 0.5 and must not dip in
    // between. The limit is a little below 0.5 to allow for rounding.
    ASSERT_GE(Shadow(WindowLayer::Popup).Alpha, 0.499F);
  }
  EXPECT_EQ(_windows.CurrentKey(), "B");

  _windows.CloseCurrentAsync().Forget();
  Settle();
  EXPECT_EQ(_windows.CurrentKey(), "Pause");
  // Pause lives on the other layer, so now the popup shadow has to go down while the overlay
  // shadow comes up.
  EXPECT_TRUE(IsLowered(WindowLayer::Popup));
  EXPECT_TRUE(Shadow(WindowLayer::Overlay).BlocksTouches);
}

// Thirteen gaps from 0 to 36 frames, with and without a close in between, let the next request
// arrive at many different stages of the one before. Rounds share one fixture, so each ends with
// nothing open and the next starts by clearing the event list.
TEST_F(WindowManagerTest, HoweverShowsAndClosesOverlapOnlyTheLastWindowRemains) {
  for (const bool closeBetween : {false, true}) {
    for (int gap = 0; gap <= 36; gap += 3) {
      SCOPED_TRACE(Format("{0} frames apart, close between: {1}", gap, closeBetween));
      _heard.clear();
      for (const char* key : {"A", "Pause", "B"}) {
        if (closeBetween) _windows.CloseCurrentAsync().Forget();
        Show(key).Forget();
        RunFrames(gap);
      }
      Settle();
      ASSERT_EQ(LiveWindows().size(), 1);
      EXPECT_EQ(LiveWindows()[0]->GetNode().Name(), "B");
      EXPECT_EQ(LiveWindows()[0]->GetNode().Find<CanvasGroup>()->Alpha, 1);
      EXPECT_FLOAT_EQ(Shadow(WindowLayer::Popup).Alpha, 0.8F);
      EXPECT_TRUE(IsLowered(WindowLayer::Overlay));

      _windows.CloseCurrentAsync().Forget();
      Settle();
      EXPECT_TRUE(IsLowered(WindowLayer::Popup));
      // How many windows got far enough to lock input depends on the gap, so only the pattern is
      // checked: lock and unlock take turns, and an even count means that input ends unlocked.
      ASSERT_EQ(_heard.size() % 2, 0);
      for (std::size_t i = 0; i < _heard.size(); ++i) EXPECT_EQ(_heard[i], i % 2 == 0 ? "LockInput" : "UnlockInput");
    }
  }
}

TEST_F(WindowManagerTest, ANewFadeOfAShadowEndsTheOneUnderWay) {
  WindowsShadow& shadow = *WindowsShadow::Get(WindowLayer::Popup);
  const Task<> slow = shadow.PlayShowAsync(0.8F, 1, true);
  RunSeconds(0.1F);
  shadow.PlayHideAsync(0.1F, false).Forget();
  // Longer than both fades, so the slow one would have raised the alpha to 0.8 again if it were
  // still running. Its task must end too, or whoever awaits it would hang.
  RunSeconds(2);
  EXPECT_TRUE(slow.IsDone());
  EXPECT_TRUE(IsLowered(WindowLayer::Popup));
}

TEST_F(WindowManagerTest, AWindowOnItsWayOutCannotCloseItsSuccessor) {
  Show("A").Forget();
  Settle();
  ProbeWindow& first = *LiveWindows().at(0);
  first.Close();
  Show("B").Forget();
  // No frame runs between the two calls, so the first window is still leaving while B is already
  // requested. Its second Close must not be taken as a close of B.
  first.Close();
  Settle();
  EXPECT_EQ(_windows.CurrentKey(), "B");
}

TEST_F(WindowManagerTest, AFailedShowLeavesNoWindowAndNoShadow) {
  // Three points of failure: no file for the key, a template without a window, and a window that
  // throws when shown. Pause is opened first on the other layer, so the failed request also has to
  // leave nothing of the earlier window or its shadow.
  for (const char* key : {"Missing", "NoWindow", "Failing"}) {
    SCOPED_TRACE(key);
    Show("Pause").Forget();
    Settle();
    const Task<> show = Show(key);
    Settle();
    EXPECT_ANY_THROW(show.Result());
    EXPECT_TRUE(_windows.IsIdle());
    EXPECT_TRUE(LiveWindows().empty());
    EXPECT_TRUE(IsLowered(WindowLayer::Popup) && IsLowered(WindowLayer::Overlay));
  }
}

TEST_F(WindowManagerTest, CancellingARequestTakesItsWindowAwayAtAnyStage) {
  // With 0 the request is cancelled before a frame has run; the larger numbers let it get further.
  // Pause does not come back afterwards, so no window may be left at all.
  for (const int frames : {0, 10, 20, 40, 90}) {
    SCOPED_TRACE(frames);
    Show("Pause").Forget();
    Settle();
    CancellationSource round;
    meta::ShowWindowRequest request("A", WindowQueueMode::Overlay, nullptr);
    request.Cancellation = round.Token();
    _windows.ShowAsync(request).Forget();
    RunFrames(frames);
    round.Cancel();
    Settle();
    EXPECT_TRUE(LiveWindows().empty());
    EXPECT_TRUE(IsLowered(WindowLayer::Popup) && IsLowered(WindowLayer::Overlay));
  }
}

TEST_F(WindowManagerTest, ScaleInOvershootsAndInstantTakesNoFrame) {
  // Changed after the manager was built and still in effect, so the settings are read when a
  // window is shown.
  _config.ScaleFrom = 0.8F;
  const Task<> show = _windows.ShowAsync({"A", WindowQueueMode::Replace, nullptr, meta::WindowAnimationType::ScaleIn});
  std::vector<float> scales;
  while (!show.IsDone()) {
    RunFrames(1);
    // Reads the scale after each frame, so the window has to exist from the first one on; at(0)
    // throws otherwise.
    scales.push_back(LiveWindows().at(0)->GetNode().Scale().x);
  }
  EXPECT_FLOAT_EQ(std::ranges::min(scales), 0.8F);
  EXPECT_GT(std::ranges::max(scales), 1.01F);
  EXPECT_FLOAT_EQ(scales.back(), 1);

  _config.DefaultAnimation = meta::WindowAnimationType::Instant;
  // No frame runs between the call and the check, so an instant close has to finish inside the
  // call.
  EXPECT_TRUE(_windows.CloseCurrentAsync().IsDone());
}

TEST_F(WindowManagerTest, APreloadedTemplateExpiresUnlessItIsPersistent) {
  // After two seconds both lifetimes of one second are over, but only Win may go, as Pause is
  // persistent. Bank is not preloaded at the start, and the fixture has no file for it.
  _preload.Windows = {{.WindowType = meta::WindowType::Win, .TtlSeconds = 1},
                      {.WindowType = meta::WindowType::Pause, .TtlSeconds = 1, .Persistent = true},
                      {.WindowType = meta::WindowType::Bank, .PreloadOnStart = false}};
  _windows.PreloadAsync().Forget();
  EXPECT_TRUE(_assets.IsLoaded<Template>("Win"));
  RunSeconds(2);
  _assets.CleanupExpired();
  EXPECT_FALSE(_assets.IsLoaded<Template>("Win"));
  EXPECT_TRUE(_assets.IsLoaded<Template>("Pause"));
}

}  // namespace
}  // namespace hexfold::ui
