#pragma once

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace hexfold::inline engine {

// A component that sizes its own node by its content, as a label may.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void FitSize() = 0;
};

BOOST_DEFINE_ENUM_CLASS(LayoutAxis, Row, Column)
// Left or top, middle, right or bottom.
BOOST_DEFINE_ENUM_CLASS(Alignment, Start, Center, End)

// Lines up its node's active children, left to right or top to bottom. It goes by their sizes and ignores their scales,
// so that a child may pop in without pushing its neighbours about.
class LayoutGroup : public Component, public ILayoutElement {
 public:
  void FitSize() override;
  void PlaceChildren();

 private:
  std::vector<Node*> Members() const;
  float ContentLength(const std::vector<Node*>& members) const;
  int Along() const { return _axis == LayoutAxis::Row ? 0 : 1; }

  LayoutAxis _axis = LayoutAxis::Row;
  float _spacing = 0;
  // Kept free on both sides, horizontally and vertically.
  Vec2 _padding{0};
  Alignment _alignment = Alignment::Center;
  Alignment _crossAlignment = Alignment::Center;
  // The node takes the length of its children along the axis.
  bool _fitContent = false;
  // The children share the node's length, equally unless one has a `LayoutWeight`.
  bool _stretchChildren = false;

  HEXFOLD_FIELDS(LayoutGroup, _axis, _spacing, _padding, _alignment, _crossAlignment, _fitContent, _stretchChildren)
};

// Its parent's layout leaves this node where it is: a backdrop, a badge on a corner.
class IgnoreLayout : public Component {};

// In a group that stretches its children, this node gets that many shares of the length instead of one.
class LayoutWeight : public Component {
 public:
  float Weight = 1;

  HEXFOLD_FIELDS(LayoutWeight, Weight)
};

// Lays out a node and all below it now, rather than at the end of the frame.
void RebuildLayout(Node& node);
// The same for the whole tree, when anything has changed since the last time.
void UpdateLayouts();

}  // namespace hexfold::inline engine
