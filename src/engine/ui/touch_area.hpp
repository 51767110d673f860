#pragma once

#include "engine/base/math.hpp"
#include "engine/objects/ref.hpp"
#include "engine/scene/component.hpp"

namespace hexfold::inline engine {

// Makes its node's rectangle stop touches, as a window's panel or shadow must. Images and labels never do by
// themselves.
class TouchArea : public Component {
 public:
  // The top-most area under a screen point. None means that a press there is not on the interface.
  static TouchArea* At(Vec2 screenPoint);

  // The area, in the node's own space.
  virtual Rect TouchRect() const;

 protected:
  friend class PointerRouter;

  // False when a group on the node or above it is not interactable.
  bool GroupsAllowInteraction() const;

  virtual void OnPress(Vec2 /*screenPoint*/) {}
  virtual void OnDrag(Vec2 /*screenPoint*/) {}
  // `isClick`: the pointer was lifted over this same area, not elsewhere and not by a cancellation.
  virtual void OnRelease(bool /*isClick*/) {}
};

// Takes one pointer's presses to the touch areas. The area that a press begins on hears the rest of it.
class PointerRouter {
 public:
  void Press(Vec2 screenPoint);
  void Move(Vec2 screenPoint);
  void Release(Vec2 screenPoint);
  void Cancel();

 private:
  void End(bool isClick);

  Ref<TouchArea> _pressed;
};

}  // namespace hexfold::inline engine
