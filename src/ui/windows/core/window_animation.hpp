/*
 * Describes how windows appear and disappear as strategies that are picked by a type. The registry
 * owns them and hands out shared pointers to const objects. A strategy works on the view it is
 * given and keeps nothing about a particular window between calls. The timings come from one
 * config, which is read at the start of each play.
 */
#pragma once

#include <map>
#include <memory>

#include "engine/content/asset.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/canvas_group.hpp"
#include "meta/windows/window_request.hpp"

namespace hexfold::ui {

struct WindowAnimationConfig : Asset {
  // Shows a window whose request names no animation, and hides every window.
  meta::WindowAnimationType DefaultAnimation = meta::WindowAnimationType::Fade;
  // Also the time that a shadow takes.
  float FadeDuration = 0.25F;
  float ScaleDuration = 0.3F;
  // At 0 a window grows from nothing; at 0.8 it would start at four fifths of its size, and a hide
  // would end there.
  float ScaleFrom = 0;

  HEXFOLD_FIELDS(WindowAnimationConfig, DefaultAnimation, FadeDuration, ScaleDuration, ScaleFrom)
};

// What an animation gets of a window.
struct WindowView {
  // References, not copies: a view is good only for as long as the window's node exists.
  CanvasGroup& Group;
  Node& Root;
};

// One instance serves every window.
class IWindowAnimationStrategy {
 public:
  virtual ~IWindowAnimationStrategy() = default;

  // The key under which the registry files the strategy.
  virtual meta::WindowAnimationType Type() const = 0;
  // The returned task ends with the animation, so that the caller can wait for it before going on.
  virtual Task<> PlayShowAsync(WindowView view) const = 0;
  virtual Task<> PlayHideAsync(WindowView view) const = 0;
};

using WindowAnimation = std::shared_ptr<const IWindowAnimationStrategy>;

class InstantAnimation final : public IWindowAnimationStrategy {
 public:
  meta::WindowAnimationType Type() const override { return meta::WindowAnimationType::Instant; }
  Task<> PlayShowAsync(WindowView view) const override;
  Task<> PlayHideAsync(WindowView view) const override;
};

class FadeAnimation final : public IWindowAnimationStrategy {
 public:
  explicit FadeAnimation(const WindowAnimationConfig& config) : _config(config) {}

  meta::WindowAnimationType Type() const override { return meta::WindowAnimationType::Fade; }
  Task<> PlayShowAsync(WindowView view) const override;
  Task<> PlayHideAsync(WindowView view) const override;

 private:
  // Not a copy, so the config has to outlive the strategy.
  const WindowAnimationConfig& _config;
};

class ScaleInAnimation final : public IWindowAnimationStrategy {
 public:
  explicit ScaleInAnimation(const WindowAnimationConfig& config) : _config(config) {}

  meta::WindowAnimationType Type() const override { return meta::WindowAnimationType::ScaleIn; }
  Task<> PlayShowAsync(WindowView view) const override;
  Task<> PlayHideAsync(WindowView view) const override;

 private:
  const WindowAnimationConfig& _config;
};

class WindowAnimationRegistry {
 public:
  // With the game's three animations.
  explicit WindowAnimationRegistry(const WindowAnimationConfig& config);

  // Throws when the type has no animation.
  const WindowAnimation& Get(meta::WindowAnimationType type) const;

 private:
  void Add(WindowAnimation strategy);

  // Entries of a map stay where they are, so a reference from Get holds for as long as the
  // registry does.
  std::map<meta::WindowAnimationType, WindowAnimation> _strategies;
};

}  // namespace hexfold::ui
