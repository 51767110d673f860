/*
 * Opens, reveals and closes windows, with a queue for requests that may wait. ShowAsync runs
 * OpenAsync, which replaces _current, and then RevealAsync. CloseCurrentAsync hides the window and
 * lets MoveOnAsync start the next request or lower the shadow. The WhileCurrent token of a window
 * is cancelled as its hide begins, which ends both its reveal and the watch on its request's
 * cancellation. These coroutines share _current, _queue and _lastOpening, so what was tested
 * before a co_await may no longer hold after it.
 */
#include "ui/windows/core/window_manager.hpp"

#include <stdexcept>
#include <utility>

#include "engine/base/scope_guard.hpp"
#include "engine/tasks/waits.hpp"

namespace hexfold::ui {

WindowManager::WindowManager(IAssetProvider& assets, const WindowAnimationRegistry& animations,
                             const WindowAnimationConfig& config, const WindowPreloadConfig& preload,
                             meta::IAudioService& audio, const Services& services)
    : _assets(assets),
      _animations(animations),
      _config(config),
      _preload(preload),
      _audio(audio),
      _services(services) {}

Task<> WindowManager::PreloadAsync() {
  for (const PreloadEntry& entry : _preload.Windows) {
    if (!entry.PreloadOnStart) continue;
    const AssetLoadOptions options{.TtlSeconds = static_cast<float>(entry.TtlSeconds)};
    // Loads run one by one, and one that throws ends the preload. Unless the entry is persistent,
    // its handle goes at the end of this pass.
    auto handle = co_await _assets.LoadAsync<Template>(ToString(entry.WindowType), options);
    if (entry.Persistent) _persistent.push_back(std::move(handle));
  }
}

Task<> WindowManager::ShowAsync(meta::ShowWindowRequest request) {
  // The task of a queued show ends here, before its window has opened. A request in another mode
  // doesn't wait for the current window to be closed: OpenAsync closes it.
  if (request.QueueMode == meta::WindowQueueMode::Queue && IsTaken()) {
    _queue.push_back(std::move(request));
    co_return;
  }

  const Transition transition = BeginTransition();
  OpenWindowPtr open;
  // Kept for later because co_await isn't allowed inside a catch block.
  std::exception_ptr failure;
  try {
    open = co_await OpenAsync(request);
    if (open) co_await RevealAsync(open, request).Outcome();
  } catch (...) {
    failure = std::current_exception();
  }

  // Whatever went wrong, no shadow may stay up without a window in front of it.
  if (!open) {
    co_await MoveOnAsync();
  } else if (failure && _current == open) {
    co_await CloseCurrentAsync();
  }
  if (failure) std::rethrow_exception(failure);
}

Task<WindowManager::OpenWindowPtr> WindowManager::OpenAsync(meta::ShowWindowRequest request) {
  // The next show's turn comes when this one leaves, by whichever way.
  const CompletionSource<> turn;
  // With shows A, B and C asked for in a row, B waits for A's turn to end and C for B's. Outcome
  // lets this one go on however the earlier opening ended.
  co_await std::exchange(_lastOpening, turn.GetTask()).Outcome();

  // Tested before the close, so that a withdrawn request leaves the current window alone, and
  // again after the load, which may have taken many frames.
  if (request.Cancellation.IsCancelled()) co_return nullptr;
  co_await CloseCurrentAsync();
  auto source = co_await _assets.LoadAsync<Template>(request.AssetKey);
  if (request.Cancellation.IsCancelled()) co_return nullptr;

  BaseWindow& window = Create(*source.Asset(), request.AssetKey);
  const auto open = std::make_shared<OpenWindow>(request.AssetKey, std::move(source), &window);
  _current = open;
  window.BecomeCurrent(*this, open->WhileCurrent.Token());
  _audio.PlaySound(meta::GameAudioEvent::WindowOpen);
  open->ShadowFade = RaiseShadow(window.Layer(), request);
  CloseOnCancellationAsync(request.Cancellation, open->WhileCurrent.Token()).Forget();
  co_return open;
}

BaseWindow& WindowManager::Create(const Template& source, const std::string& key) const {
  const auto* prototype = source.Prototype().Find<BaseWindow>();
  if (prototype == nullptr) throw std::runtime_error(Format("The template '{0}' is not a window.", key));

  // The layer is read from the prototype because the parent has to be known before the node is
  // made.
  const WindowsLayerContainer* container = WindowsLayerContainer::Get(prototype->Layer());
  Node& node = source.Instantiate(container != nullptr ? &container->GetNode() : nullptr);
  node.SetActive(false);
  // If the injection throws, the half-built node is destroyed.
  ScopeGuard discard{[&node] { node.Destroy(); }};
  _services.Inject(node);
  discard.Dismiss();
  return *node.Find<BaseWindow>();
}

Task<> WindowManager::RevealAsync(OpenWindowPtr open, meta::ShowWindowRequest request) {
  co_await CancelWith(open->WhileCurrent.Token());
  const auto& animation = _animations.Get(request.AnimationOverride.value_or(_config.DefaultAnimation));
  co_await open->ShadowFade;
  while (_hidingCount > 0) co_await NextFrame();
  co_await open->Window->ShowAsync(animation, request.Data).CancelWith(open->WhileCurrent.Token());
  open->Window->EndShow();
}

Task<> WindowManager::CloseOnCancellationAsync(CancellationToken cancellation, CancellationToken whileCurrent) {
  co_await CancelWith(whileCurrent);
  const CompletionSource<> never;
  // Nothing completes this source, so the wait ends with the request's cancellation, or with the
  // whole coroutine once the window is no longer current. A late cancellation thus can't close a
  // different window.
  co_await never.GetTask().CancelWith(cancellation).Outcome();
  CloseCurrentAsync().Forget();
}

Task<> WindowManager::CloseCurrentAsync() {
  if (!_current) co_return;
  const std::string key = _current->Key;

  std::exception_ptr failure;
  try {
    // Detached before the hide starts, so a second close during it finds nothing to do.
    co_await HideAsync(std::exchange(_current, nullptr));
  } catch (...) {
    failure = std::current_exception();
  }
  // Started before the event and awaited after it, so listeners needn't wait until the next window
  // is shown.
  const Task<> next = MoveOnAsync();
  OnWindowClosed.Raise(key);
  co_await next;
  if (failure) std::rethrow_exception(failure);
}

Task<> WindowManager::HideAsync(OpenWindowPtr closing) {
  const Transition transition = BeginTransition();
  // A count and not a flag, as another window may be closed while this one still hides.
  ++_hidingCount;
  const ScopeGuard remove{[this, &closing] {
    --_hidingCount;
    if (closing->Window) closing->Window->GetNode().Destroy();
  }};
  closing->WhileCurrent.Cancel();
  _audio.PlaySound(meta::GameAudioEvent::WindowClose);
  // A window goes early when its scene is unloaded.
  if (closing->Window) co_await closing->Window->HideAsync(_animations.Get(_config.DefaultAnimation)).Outcome();
}

Task<> WindowManager::MoveOnAsync() {
  // Also true when OpenAsync closed the old window to make room: the shadow then stays up for the
  // new one.
  if (IsTaken()) return CompletedTask();
  if (_queue.empty()) {
    LowerShadow();
    return CompletedTask();
  }
  meta::ShowWindowRequest next = std::move(_queue.front());
  _queue.pop_front();
  return ShowAsync(std::move(next));
}

Task<> WindowManager::RaiseShadow(meta::WindowLayer layer, const meta::ShowWindowRequest& request) {
  WindowsShadow* shadow = WindowsShadow::Get(layer);
  // Within one layer the shadow isn't lowered between windows: from opacity 0.6 to 0.8 it fades
  // directly.
  if (_raisedShadow != shadow) LowerShadow();
  _raisedShadow = shadow;
  if (shadow == nullptr) return CompletedTask();
  return shadow->PlayShowAsync(request.ShadowOpacity, _config.FadeDuration, request.BlockOthers);
}

void WindowManager::LowerShadow() {
  if (const auto shadow = std::exchange(_raisedShadow, {})) shadow->PlayHideAsync(_config.FadeDuration, false).Forget();
}

}  // namespace hexfold::ui
