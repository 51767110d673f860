/*
 * Plays one clip at a time over the animator's node and those it names. The late update first
 * takes waiting triggers, which may `Enter` a clip, then `Advance` moves the time, writes the pose
 * and raises the events passed. `ShowPose` works from the authored values that `Bind` recorded,
 * not from what the nodes now hold, so offsets do not pile up from frame to frame.
 */
#include "engine/motion/animator.hpp"

#include <algorithm>

#include "engine/base/format.hpp"
#include "engine/scene/node.hpp"
#include "engine/tasks/frame_clock.hpp"
#include "engine/ui/canvas_group.hpp"

namespace hexfold::inline engine {

const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
  const auto found = Clips.find(name);
  return found != Clips.end() ? &found->second : nullptr;
}

void AnimatorController::Validate(const ContentValue& source) const {
  source.Require(Initial.empty() || Clips.contains(Initial), "initial", "the name of a clip");
  for (const auto& [name, clip] : Clips) {
    source.Require(clip.Next.empty() || Clips.contains(clip.Next), "clips." + name + ".next", "the name of a clip");
    // A loop needs a length above 0 because `Advance` takes the time modulo it.
    source.Require(clip.Loop ? clip.Length > 0 : clip.Length >= 0, "clips." + name + ".length", "a time above 0");
  }
}

void Animator::Validate(const ContentValue& source) const {
  if (!_controller) return;
  for (const auto& [clipName, clip] : _controller->Clips) {
    for (const auto& [name, tracks] : clip.Tracks) {
      const Node* target = FindTarget(name);
      if (target != nullptr && (!tracks.Alpha || target->Find<CanvasGroup>() != nullptr)) continue;
      source.Fail(
          Format("a node '{0}'{1} for the clip '{2}'", name, tracks.Alpha ? " with a CanvasGroup" : "", clipName));
    }
  }
}

void Animator::SetTrigger(std::string_view name) {
  // Setting a waiting trigger again moves it to the back of the queue instead of adding it twice.
  ResetTrigger(name);
  if (const AnimationClip* clip = _controller ? _controller->FindClip(name) : nullptr) _triggers.push_back(clip);
}

void Animator::ResetTrigger(std::string_view name) {
  if (_controller) std::erase(_triggers, _controller->FindClip(name));
}

void Animator::Play(std::string_view name, float normalizedTime) {
  const AnimationClip* clip = _controller ? _controller->FindClip(name) : nullptr;
  if (clip == nullptr) return;
  // A loop wraps the share and any other clip clamps it: 1.25 starts a loop at a quarter of its
  // length and the other at its end.
  Enter(*clip, (clip->Loop ? normalizedTime - std::floor(normalizedTime) : Clamp01(normalizedTime)) * clip->Length);
  ShowPose();
}

bool Animator::IsPlaying(std::string_view name) const {
  // A clip that has ended does not count as playing, though its last pose stays.
  return _clip != nullptr && !_hasEnded && _clip == _controller->FindClip(name);
}

void Animator::OnEnabled() {
  if (_controller && _clip == nullptr) Play(_controller->Initial);
}

void Animator::OnDisabled() {
  _triggers.clear();
  // Without a clip, `ShowPose` puts the authored pose back. A null `_clip` also lets `OnEnabled`
  // play the initial clip again.
  _clip = nullptr;
  ShowPose();
}

void Animator::OnLateUpdate() {
  TakeTriggers();
  // An ended clip still advances until its blend is done: one with a length of 0 and a blend of
  // 0.2 ends in its first step but fades for 0.2 seconds.
  if (_clip != nullptr && (!_hasEnded || _timeInClip < _clip->Blend)) Advance(DeltaTime() * _speed);
}

Node* Animator::FindTarget(const std::string& name) const {
  return name == "." ? &GetNode() : GetNode().FindChild(name);
}

// Binds the nodes of all clips, not just of the one entered, so that a node moved by one clip goes
// back to its authored pose in a clip that leaves it alone.
void Animator::Bind() {
  for (const auto& [clipName, clip] : _controller->Clips) {
    for (const auto& [name, tracks] : clip.Tracks) {
      Node* target = FindTarget(name);
      if (target == nullptr) continue;
      auto binding = std::ranges::find(_bindings, name, &Binding::Name);
      if (binding == _bindings.end()) binding = _bindings.insert(binding, {.Name = name, .Target = target});
      binding->DrivesPosition |= tracks.X || tracks.Y;
      binding->DrivesScale |= tracks.Scale || tracks.ScaleX || tracks.ScaleY;
      binding->DrivesRotation |= tracks.Rotation.has_value();
      if (tracks.Alpha) binding->Group = target->Find<CanvasGroup>();
      // Read again for each clip that names the node, since a later clip may be the first to bring
      // in the group and its alpha. Nothing has been written to the nodes yet, so these are the
      // authored values.
      binding->Shown = binding->Authored = {target->AnchoredPosition(), target->Scale(), target->Rotation(),
                                            binding->Group ? binding->Group->Alpha : 1};
    }
  }
}

void Animator::TakeTriggers() {
  while (!_triggers.empty()) {
    auto trigger = _triggers.begin();
    // Triggers are entered in turn until a clip that holds. With A, B and C waiting, where B holds
    // and C does not interrupt, A gives way to B at once and C waits.
    if (_clip != nullptr && _clip->Holds && !_hasEnded) {
      trigger = std::ranges::find_if(_triggers, &AnimationClip::Interrupts);
      if (trigger == _triggers.end()) return;
    }
    Enter(**trigger, 0);
    // Also drops those queued before an interrupting trigger: if C interrupts and A and B wait
    // ahead of it, all three go and only C is entered.
    _triggers.erase(_triggers.begin(), trigger + 1);
  }
}

void Animator::Enter(const AnimationClip& clip, float time) {
  if (_bindings.empty()) Bind();
  // A blend starts from what is on show, even halfway through another blend, so the change does
  // not jump.
  for (Binding& binding : _bindings) binding.BlendFrom = binding.Shown;
  _clip = &clip;
  _time = time;
  _timeInClip = 0;
  _hasEnded = false;
}

void Animator::Advance(float seconds) {
  const AnimationClip& clip = *_clip;
  // An event at the very start of a clip belongs to its first step.
  const float before = _timeInClip == 0 && _time == 0 ? -1 : _time;
  const float after = _time + seconds;
  _timeInClip += seconds;
  // With a length of 1, a step of 0.2 from 0.9 takes a loop to 0.1 and stops any other clip at 1.
  _time = clip.Loop ? std::fmod(after, clip.Length) : std::min(after, clip.Length);
  const bool hasWrapped = clip.Loop && after >= clip.Length;
  // `Enter` below resets `_time` and changes `_clip`, so the events use this copy and `clip`.
  const float upTo = _time;
  _hasEnded = !clip.Loop && after >= clip.Length;
  // The end pose has to be shown before `Enter` copies it as the start of the next clip's blend.
  ShowPose();
  if (_hasEnded && !clip.Next.empty()) Enter(*_controller->FindClip(clip.Next), 0);

  // Last, because a receiver may hide the node or play another clip.
  if (hasWrapped) RaiseEvents(clip, before, clip.Length);
  // For that loop the call above covers the events after 0.9 up to 1, and this one those up to
  // 0.1. The -1 lets in an event at time 0.
  RaiseEvents(clip, hasWrapped ? -1 : before, upTo);
}

void Animator::RaiseEvents(const AnimationClip& clip, float after, float upTo) {
  for (const auto& [time, name] : clip.Events) {
    // The start is left out and the end taken in, so an event at 0.1 is raised by a step from 0 to
    // 0.1 and not again by the step from 0.1.
    if (time <= after || time > upTo) continue;
    for (auto* receiver : GetNode().FindAllInChildren<IClipEventReceiver>()) receiver->OnClipEvent(name);
  }
}

void Animator::ShowPose() {
  const auto sample = [this](const std::optional<Curve>& curve, float otherwise) {
    return curve ? curve->Evaluate(_time) : otherwise;
  };
  // Uses `_timeInClip` because `_time` wraps in a loop and may start partway in. After 0.1
  // seconds, a blend of 0.2 is halfway.
  const float blend = _clip != nullptr && _clip->Blend > 0 ? Clamp01(_timeInClip / _clip->Blend) : 1;

  for (Binding& binding : _bindings) {
    Pose pose = binding.Authored;
    if (_clip != nullptr && _clip->Tracks.contains(binding.Name)) {
      const NodeTracks& tracks = _clip->Tracks.at(binding.Name);
      // A missing curve gives the neutral value: 0 to add, 1 to multiply, and for alpha the
      // authored one.
      pose.Position += Vec2{sample(tracks.X, 0), sample(tracks.Y, 0)};
      pose.Scale *= Vec2{sample(tracks.ScaleX, 1), sample(tracks.ScaleY, 1)} * sample(tracks.Scale, 1);
      pose.Rotation += sample(tracks.Rotation, 0);
      pose.Alpha = sample(tracks.Alpha, pose.Alpha);
    }
    const Pose& from = binding.BlendFrom;
    binding.Shown = {Lerp(from.Position, pose.Position, blend), Lerp(from.Scale, pose.Scale, blend),
                     Lerp(from.Rotation, pose.Rotation, blend), Lerp(from.Alpha, pose.Alpha, blend)};

    if (!binding.Target) continue;
    if (binding.DrivesPosition) binding.Target->SetAnchoredPosition(binding.Shown.Position);
    if (binding.DrivesScale) binding.Target->SetScale(binding.Shown.Scale);
    if (binding.DrivesRotation) binding.Target->SetRotation(binding.Shown.Rotation);
    if (binding.Group) binding.Group->Alpha = binding.Shown.Alpha;
  }
}

}  // namespace hexfold::inline engine
