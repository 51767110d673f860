/*
 * Plays the shows and hides of windows and looks the animations up by type. A show makes the group
 * catch touches from its start and a hide ends that from its start, whatever the alpha is by then.
 * The tasks of the fading and scaling animations end with their tweens, while the instant one has
 * nothing to wait for.
 */
#include "ui/windows/core/window_animation.hpp"

#include <stdexcept>

#include "engine/base/format.hpp"
#include "engine/motion/tween.hpp"
#include "ui/widgets/fade.hpp"

namespace hexfold::ui {

namespace {

Task<> ShowAtOnce(CanvasGroup& group, bool isShown) {
  group.Alpha = isShown ? 1 : 0;
  group.Interactable = isShown;
  group.BlocksTouches = isShown;
  return CompletedTask();
}

}  // namespace

Task<> InstantAnimation::PlayShowAsync(WindowView view) const { return ShowAtOnce(view.Group, true); }

Task<> InstantAnimation::PlayHideAsync(WindowView view) const { return ShowAtOnce(view.Group, false); }

Task<> FadeAnimation::PlayShowAsync(WindowView view) const {
  view.Group.Alpha = 0;
  view.Group.BlocksTouches = true;
  return FadeTo(view.Group, 1, _config.FadeDuration, Ease::OutCubic).Ended();
}

Task<> FadeAnimation::PlayHideAsync(WindowView view) const {
  view.Group.BlocksTouches = false;
  return FadeTo(view.Group, 0, _config.FadeDuration, Ease::OutCubic).Ended();
}

Task<> ScaleInAnimation::PlayShowAsync(WindowView view) const {
  view.Group.Alpha = 0;
  view.Group.BlocksTouches = true;
  // This fade isn't awaited: it lasts as long as the scale below, whose end is the one reported.
  // OutBack takes the scale a little past 1 before it settles.
  FadeTo(view.Group, 1, _config.ScaleDuration, Ease::OutCubic);
  return Tween::Scale(view.Root, Vec2{_config.ScaleFrom}, Vec2{1}, _config.ScaleDuration)
      .WithEase(Ease::OutBack)
      .Play()
      .Ended();
}

Task<> ScaleInAnimation::PlayHideAsync(WindowView view) const {
  view.Group.BlocksTouches = false;
  FadeTo(view.Group, 0, _config.ScaleDuration, Ease::InCubic);
  // Starts from the present scale, so a window closed while still at 0.6 shrinks from there
  // without a jump.
  return Tween::Scale(view.Root, view.Root.Scale(), Vec2{_config.ScaleFrom}, _config.ScaleDuration)
      .WithEase(Ease::InBack)
      .Play()
      .Ended();
}

WindowAnimationRegistry::WindowAnimationRegistry(const WindowAnimationConfig& config) {
  Add(std::make_shared<InstantAnimation>());
  Add(std::make_shared<FadeAnimation>(config));
  Add(std::make_shared<ScaleInAnimation>(config));
}

void WindowAnimationRegistry::Add(WindowAnimation strategy) {
  // Read before the pointer is moved away. A second strategy of the same type would replace the
  // first.
  const meta::WindowAnimationType type = strategy->Type();
  _strategies[type] = std::move(strategy);
}

const WindowAnimation& WindowAnimationRegistry::Get(meta::WindowAnimationType type) const {
  const auto found = _strategies.find(type);
  if (found == _strategies.end()) throw std::out_of_range(Format("Animation not registered: {0}", type));
  return found->second;
}

}  // namespace hexfold::ui
