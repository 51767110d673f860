#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/objects/ref.hpp"
#include "engine/scene/component_cast.hpp"

namespace hexfold::inline engine {

class Template;

// Which pose a node keeps when it gets another parent.
enum class KeepPose { Local, World };

// One object of the scene tree: a name, a pose, a rectangle, components and children. A parent owns its children;
// everyone else holds a `Ref`.
//
// The rectangle hangs on two anchors, given as fractions of the parent's rectangle. When they coincide the node has a
// size of its own; when they are apart it stretches with its parent. The pivot is the node's origin, as a fraction of
// its own rectangle. By default all three are the centre, and then a position is simply an offset from the parent's.
class Node final : public Object {
 public:
  // A new empty node below a parent, or at the top of the active scene.
  static Node& Create(std::string name, Node* parent = nullptr);
  // Takes effect at the end of the frame; until then the node may be read and moved. Twice is harmless.
  void Destroy();
  void DestroyChildren();
  // Whether this node or one above it has been told to go.
  bool IsDoomed() const;

  const std::string& Name() const { return _name; }
  // The template that this node is the root of an instance of, if any.
  const std::shared_ptr<const Template>& Source() const { return _source; }

  // An inactive node and all below it are not drawn, updated or hit. Their tweens and listeners go on.
  bool IsActive() const { return _isActive; }
  bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
  void SetActive(bool active);

  // None at the top of a scene.
  Node* Parent() const { return _parent != nullptr && !_parent->_isScene ? _parent : nullptr; }
  // The node becomes the last child, which is drawn on top. None means the top of the active scene.
  void SetParent(Node* parent, KeepPose keep = KeepPose::Local);
  // Not to be walked while children are added or moved.
  const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
  void SetSiblingIndex(std::size_t index);
  void BringToFront();
  // The nearest node of that name below this one; "a/b" looks for b below a.
  Node* FindChild(std::string_view path) const;
  // This node and all below it, parents first.
  std::vector<Node*> Subtree();

  // The look-ups find components by class, base class or interface, on inactive nodes too.
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  template <class T>
  T* Find() const {
    for (const auto& component : _components) {
      if (auto* match = ComponentCast<T>(*component)) return match;
    }
    return nullptr;
  }
  // On this node, else on the nearest one above.
  template <class T>
  T* FindInParents() const {
    T* match = Find<T>();
    return match != nullptr || _parent == nullptr ? match : _parent->FindInParents<T>();
  }
  // On this node and below it, in tree order.
  template <class T>
  T* FindInChildren() const {
    T* match = Find<T>();
    for (auto child = _children.begin(); match == nullptr && child != _children.end(); ++child) {
      match = (*child)->template FindInChildren<T>();
    }
    return match;
  }
  template <class T>
  std::vector<T*> FindAllInChildren() const {
    std::vector<T*> matches;
    CollectComponents(matches);
    return matches;
  }

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  // The pivot, from the parent's pivot.
  Vec2 Position() const { return AnchorPoint() + _anchoredPosition; }
  void SetPosition(Vec2 position) { _anchoredPosition = position - AnchorPoint(); }
  // The pivot, from the anchors. This is the "position" of a template.
  Vec2 AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(Vec2 position) { _anchoredPosition = position; }
  Vec2 Scale() const { return _scale; }
  void SetScale(Vec2 scale) { _scale = scale; }
  void SetScale(float scale) { _scale = Vec2{scale}; }
  // Degrees, counter-clockwise.
  float Rotation() const { return _rotation; }
  void SetRotation(float degrees) { _rotation = degrees; }

  Vec2 Size() const { return AnchorSpan() + _sizeDelta; }
  void SetSize(Vec2 size);
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot);
  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  // Puts the bottom-left and the top-right corner at these offsets from their anchors.
  void SetOffsets(Vec2 min, Vec2 max);
  Rect LocalRect() const;

  Affine LocalToParent() const { return Affine::FromPose(Position(), _rotation, _scale); }
  Affine LocalToWorld() const;
  Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Apply(localPoint); }
  Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Apply(worldPoint); }
  Vec2 WorldPosition() const { return LocalToWorld().Origin; }
  void SetWorldPosition(Vec2 position);
  Rect WorldRect() const { return LocalToWorld().Apply(LocalRect()); }
  Vec2 WorldScale() const;

 private:
  friend class Template;
  friend class World;

  explicit Node(std::string name) : _name(std::move(name)) {}

  template <class T>
  void CollectComponents(std::vector<T*>& matches) const {
    for (const auto& component : _components) {
      if (auto* match = ComponentCast<T>(*component)) matches.push_back(match);
    }
    for (const auto& child : _children) child->CollectComponents(matches);
  }

  Component& Attach(std::unique_ptr<Component> component);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  bool IsAtOrBelow(const Node& other) const;

  // Brings a newly built subtree to life.
  void Awaken();
  void RefreshActivity();
  // Sets the flags of the subtree, and adds to `affected`, when given, the components whose activity has changed.
  void MarkActivity(std::vector<Component*>* affected);
  void DestroyNow();
  void InvalidateLayout() const;

  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;
  float WorldRotation() const;

  std::string _name;
  std::shared_ptr<const Template> _source;
  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<Node>> _children;

  Vec2 _anchoredPosition{0};
  Vec2 _scale{1};
  float _rotation = 0;
  Vec2 _sizeDelta{0};
  Vec2 _pivot{0.5F};
  Vec2 _anchorMin{0.5F};
  Vec2 _anchorMax{0.5F};

  bool _isActive = true;
  bool _isActiveInHierarchy = false;
  // False in a template's prototype, whose components never hear a hook.
  bool _isAwake = false;
  bool _isDoomed = false;
  // The unseen node that holds a scene's top nodes.
  bool _isScene = false;
};

}  // namespace hexfold::inline engine
