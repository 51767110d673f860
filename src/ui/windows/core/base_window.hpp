#pragma once

#include <functional>

#include "engine/objects/signal.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/button.hpp"
#include "foundation/events/event_manager.hpp"
#include "meta/windows/window_manager.hpp"
#include "ui/windows/core/window_animation.hpp"

namespace hexfold::ui {

// The component on the root of a window's template, beside its canvas group. A window is made for one show and
// destroyed when it closes, which may happen inside its own click; services are there from `ShowAsync` on.
//
// Its controls take taps only from the end of its show to the start of its hide, through the canvas group, so that a
// tap aimed at what was there before cannot land on a window that the player cannot see yet.
class BaseWindow : public Component {
 public:
  virtual std::string_view Id() const = 0;
  virtual meta::WindowLayer Layer() const = 0;
  virtual Task<> ShowAsync(WindowAnimation animation, meta::WindowDataPtr data);
  // Also called on a window that was closed before its show began.
  virtual Task<> HideAsync(WindowAnimation animation);

  // Told by the manager: the token is cancelled the moment the window stops being the current one.
  void BecomeCurrent(meta::IWindowManager& windows, CancellationToken whileCurrent);
  // Told by the manager once the show has ended while the window is still current.
  void EndShow();

 protected:
  bool IsCurrent() const { return _windows != nullptr && !_whileCurrent.IsCancelled(); }
  meta::IWindowManager& Windows() const { return *_windows; }

  // The handler is called only while the window is current. A template may leave any button out.
  void OnClick(const Ref<Button>& button, std::function<void()> handler);
  void WhileCurrent(Signal<>& signal, std::function<void()> handler);

  // Closes this window, and never one that has taken its place.
  void Close();
  // The step runs once the window is gone, so it must not use the window.
  void CloseThen(std::function<void()> step);

 private:
  WindowView View() const;

  meta::IWindowManager* _windows = nullptr;
  CancellationToken _whileCurrent;
};

// A window that keeps the board's input locked from the start of its show to the end of its hide.
class InputLockingWindow : public BaseWindow {
 public:
  void Construct(IEventManager& events) { _events = &events; }

  Task<> ShowAsync(WindowAnimation animation, meta::WindowDataPtr data) override;
  Task<> HideAsync(WindowAnimation animation) override;

 protected:
  IEventManager& Events() const { return *_events; }

 private:
  IEventManager* _events = nullptr;
  bool _holdsLock = false;
};

}  // namespace hexfold::ui
