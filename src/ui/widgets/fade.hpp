#pragma once

#include "engine/motion/tween.hpp"
#include "engine/ui/canvas_group.hpp"

namespace hexfold::ui {

// Plays the group's alpha from its present value.
inline TweenHandle FadeTo(CanvasGroup& group, float alpha, float duration, Ease ease) {
  return Tween::Value(group.Alpha, alpha, duration, [&group](float value) { group.Alpha = value; })
      .WithEase(ease)
      .BoundTo(group)
      .Play();
}

}  // namespace hexfold::ui
