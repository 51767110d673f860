#pragma once

// Keyframe animation, authored as data. Each clip is a state, and a trigger of the same name leads to it:
//
//   { "initial": "Idle",
//     "clips": {
//       "Idle": {},
//       "Select": { "length": 0.15, "tracks": { "body": { "scale": [[0, 1], [0.15, 1.12, "OutBack"]] } } },
//       "Crash": { "length": 0.4, "events": [[0.4, "OnComplete"]], "tracks": { ".": { "alpha": [[0, 1], [0.4, 0]] } } }
//     } }
//
// Tracks go by node name ("." is the animator's own node). What the playing clip does not drive stands as authored.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/content/asset.hpp"
#include "engine/motion/curve.hpp"
#include "engine/scene/component.hpp"

namespace hexfold::inline engine {

class CanvasGroup;

// What a clip does to one node, relative to how the node was authored.
struct NodeTracks {
  // Added.
  std::optional<Curve> X, Y, Rotation;
  // Multiplied.
  std::optional<Curve> Scale, ScaleX, ScaleY;
  // Replaces the alpha of the node's canvas group, which it must have.
  std::optional<Curve> Alpha;

  HEXFOLD_FIELDS(NodeTracks, X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha)
};

struct AnimationClip {
  float Length = 0;
  bool Loop = false;
  // The clip to go on with at the end. Without one the last pose stays.
  std::string Next;
  // Seconds in which the pose of the clip before fades into this one's.
  float Blend = 0;
  // While this clip plays, triggers wait for its end, except those of a clip that interrupts.
  bool Holds = false;
  bool Interrupts = false;
  std::map<std::string, NodeTracks> Tracks;
  // Times and names, told to the `IClipEventReceiver`s on the animator's node and below it.
  std::vector<std::pair<float, std::string>> Events;

  HEXFOLD_FIELDS(AnimationClip, Length, Loop, Next, Blend, Holds, Interrupts, Tracks, Events)
};

struct AnimatorController : Asset {
  const AnimationClip* FindClip(std::string_view name) const;
  void Validate(const ContentValue& source) const;

  // Plays whenever the animator begins to run. May be empty.
  std::string Initial;
  std::map<std::string, AnimationClip, std::less<>> Clips;

  HEXFOLD_FIELDS(AnimatorController, Initial, Clips)
};

class IClipEventReceiver {
 public:
  virtual ~IClipEventReceiver() = default;
  virtual void OnClipEvent(std::string_view name) = 0;
};

class Animator : public Component {
 public:
  // Triggers are taken in order in the late update. One that names no clip does nothing.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  // Goes to a clip at once, from a share of its length.
  void Play(std::string_view name, float normalizedTime = 0);

  bool IsPlaying(std::string_view name) const;
  const AnimatorController* Controller() const { return _controller.get(); }
  void SetSpeed(float speed) { _speed = speed; }

  void Validate(const ContentValue& source) const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateUpdate() override;

 private:
  struct Pose {
    Vec2 Position{0};
    Vec2 Scale{1};
    float Rotation = 0;
    float Alpha = 1;
  };

  // A node that some clip drives. Only the properties that some clip drives are ever written.
  struct Binding {
    std::string Name;
    Ref<Node> Target;
    Ref<CanvasGroup> Group;
    bool DrivesPosition = false;
    bool DrivesScale = false;
    bool DrivesRotation = false;
    Pose Authored;
    Pose Shown;
    Pose BlendFrom;
  };

  Node* FindTarget(const std::string& name) const;
  void Bind();
  void TakeTriggers();
  void Enter(const AnimationClip& clip, float time);
  void Advance(float seconds);
  void RaiseEvents(const AnimationClip& clip, float after, float upTo);
  void ShowPose();

  std::shared_ptr<AnimatorController> _controller;
  float _speed = 1;

  std::vector<Binding> _bindings;
  std::vector<const AnimationClip*> _triggers;
  const AnimationClip* _clip = nullptr;
  float _time = 0;
  float _timeInClip = 0;
  bool _hasEnded = false;

  HEXFOLD_FIELDS(Animator, _controller, _speed)
};

}  // namespace hexfold::inline engine
