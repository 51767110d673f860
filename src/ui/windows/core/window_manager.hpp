#pragma once

// The window system. A window is a template named after its `WindowType`, with a `BaseWindow` on its root.
//
// At most one window is current. A show has two halves. Opening (close the current window, load the template, create
// the window) is done by one show at a time, in the order of the requests. Revealing (the shadow's fade, then the
// window's own show) goes on only while that window is still current, and only once it has ended do the window's
// controls take taps. A close detaches its window at once and then hides it, and no window begins its own show until
// every earlier one is hidden, so what windows say on the bus never interleaves.

#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/services.hpp"
#include "engine/scene/template.hpp"
#include "foundation/assets/asset_provider.hpp"
#include "meta/audio/audio_service.hpp"
#include "meta/windows/window_manager.hpp"
#include "ui/windows/core/base_window.hpp"
#include "ui/windows/core/window_layers.hpp"

namespace hexfold::ui {

struct PreloadEntry {
  meta::WindowType WindowType = meta::WindowType::Bank;
  int TtlSeconds = 60;
  bool PreloadOnStart = true;
  // Stays loaded for the rest of the run.
  bool Persistent = false;

  HEXFOLD_FIELDS(PreloadEntry, WindowType, TtlSeconds, PreloadOnStart, Persistent)
};

struct WindowPreloadConfig : Asset {
  std::vector<PreloadEntry> Windows;

  HEXFOLD_FIELDS(WindowPreloadConfig, Windows)
};

class WindowManager final : public meta::IWindowManager, public Object {
 public:
  // Windows are injected from `services`.
  WindowManager(IAssetProvider& assets, const WindowAnimationRegistry& animations, const WindowAnimationConfig& config,
                const WindowPreloadConfig& preload, meta::IAudioService& audio, const Services& services);
  ~WindowManager() override { EndLifetime(); }

  Task<> PreloadAsync() override;
  Task<> ShowAsync(meta::ShowWindowRequest request) override;
  Task<> CloseCurrentAsync() override;
  std::string CurrentKey() const override { return _current ? _current->Key : ""; }

 private:
  struct OpenWindow {
    std::string Key;
    AssetHandle<Template> Source;
    Ref<BaseWindow> Window;
    Task<> ShadowFade = CompletedTask();
    CancellationSource WhileCurrent;
  };
  using OpenWindowPtr = std::shared_ptr<OpenWindow>;

  bool IsTaken() const { return _current || !_lastOpening.IsDone(); }

  // Gives none when the request was withdrawn.
  Task<OpenWindowPtr> OpenAsync(meta::ShowWindowRequest request);
  BaseWindow& Create(const Template& source, const std::string& key) const;
  Task<> RevealAsync(OpenWindowPtr open, meta::ShowWindowRequest request);
  Task<> CloseOnCancellationAsync(CancellationToken cancellation, CancellationToken whileCurrent);
  Task<> HideAsync(OpenWindowPtr closing);
  Task<> MoveOnAsync();
  Task<> RaiseShadow(meta::WindowLayer layer, const meta::ShowWindowRequest& request);
  void LowerShadow();

  IAssetProvider& _assets;
  const WindowAnimationRegistry& _animations;
  const WindowAnimationConfig& _config;
  const WindowPreloadConfig& _preload;
  meta::IAudioService& _audio;
  const Services& _services;

  OpenWindowPtr _current;
  std::deque<meta::ShowWindowRequest> _queue;
  Task<> _lastOpening = CompletedTask();
  int _hidingCount = 0;
  Ref<WindowsShadow> _raisedShadow;
  std::vector<AssetHandle<Template>> _persistent;
};

}  // namespace hexfold::ui
