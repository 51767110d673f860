/*
 * Builds, moves, switches and destroys the nodes of the scene tree, and derives their poses and
 * rectangles from those of their parents. A move is a Detach followed by an Adopt, as the parent's
 * list holds the owning pointer. Activity spreads in two passes, flags first and hooks second.
 * Destroy only queues a node with the world, and DestroyNow does the work. World poses are not
 * cached: each call walks up the parents.
 */
#include "engine/scene/node.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/world.hpp"

namespace hexfold::inline engine {

Node& Node::Create(std::string name, Node* parent) {
  Node& holder = parent != nullptr ? *parent : World::Current().ActiveSceneNode();
  Node& node = holder.Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
  // Only after Adopt, since activity is worked out from the parent's.
  node.Awaken();
  return node;
}

void Node::Destroy() {
  if (_isAwake && !std::exchange(_isDoomed, true)) World::Current().QueueDestruction(*this);
}

void Node::DestroyChildren() {
  for (const auto& child : _children) child->Destroy();
}

bool Node::IsDoomed() const { return _isDoomed || (_parent != nullptr && _parent->IsDoomed()); }

void Node::SetActive(bool active) {
  if (std::exchange(_isActive, active) != active) RefreshActivity();
}

void Node::SetParent(Node* parent, KeepPose keep) {
  Node& holder = parent != nullptr ? *parent : World::Current().ActiveSceneNode();
  // Checked before anything is detached, so a refused move leaves the tree as it was.
  if (holder.IsAtOrBelow(*this)) throw std::logic_error("A node cannot be put below itself.");

  // Read before the move, because the same local values mean another world pose under another
  // parent.
  const Vec2 position = WorldPosition();
  const Vec2 scale = WorldScale();
  const float rotation = WorldRotation();
  holder.Adopt(Detach());
  if (keep == KeepPose::World) {
    SetWorldPosition(position);
    const Vec2 inherited = holder.WorldScale();
    // A world scale of 2 below a parent of scale 4 becomes 0.5. If the parent's scale is 0 on
    // either axis, the local scale is left alone.
    if (inherited.x != 0 && inherited.y != 0) _scale = scale / inherited;
    _rotation = rotation - holder.WorldRotation();
  }
  RefreshActivity();
}

// The index counts the siblings without this node: in a, b, c, moving a to 1 gives b, a, c. Too
// large an index means the end. Detach leaves _parent set, which the next line needs.
void Node::SetSiblingIndex(std::size_t index) {
  auto self = Detach();
  auto& siblings = _parent->_children;
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

void Node::BringToFront() { SetSiblingIndex(_parent->_children.size()); }

Node* Node::FindChild(std::string_view path) const {
  const std::string_view name = path.substr(0, path.find('/'));
  std::vector<const Node*> queue{this};
  // Breadth first, so the nearest match wins. Only that match is searched for the rest of the
  // path: if the nearest a has no b below it, "a/b" gives null even when a deeper a has one.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->_children) {
      if (child->_name == name) return name == path ? child.get() : child->FindChild(path.substr(name.size() + 1));
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

std::vector<Node*> Node::Subtree() {
  std::vector<Node*> nodes;
  const auto collect = [&nodes](const auto& self, Node& node) -> void {
    nodes.push_back(&node);
    for (const auto& child : node._children) self(self, *child);
  };
  collect(collect, *this);
  return nodes;
}

void Node::SetSize(Vec2 size) {
  // Only the difference from the anchors' span is stored. With anchors 0 and 1 in a parent 100
  // wide, a width of 80 is kept as -20, and becomes 100 when the parent grows to 120.
  const Vec2 delta = size - AnchorSpan();
  if (std::exchange(_sizeDelta, delta) != delta) InvalidateLayout();
}

void Node::SetPivot(Vec2 pivot) {
  if (std::exchange(_pivot, pivot) != pivot) InvalidateLayout();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  if (min == _anchorMin && max == _anchorMax) return;
  _anchorMin = min;
  _anchorMax = max;
  InvalidateLayout();
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
  _sizeDelta = max - min;
  // Offsets of 10 and -10 give a delta of -20 and, with the pivot at 0.5, a position of 10 - 10 =
  // 0.
  _anchoredPosition = min + _sizeDelta * _pivot;
  InvalidateLayout();
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

Affine Node::LocalToWorld() const {
  return _parent != nullptr ? _parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

void Node::SetWorldPosition(Vec2 position) { SetPosition(_parent != nullptr ? _parent->ToLocal(position) : position); }

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  added._node = this;
  // On a node that is not awake the component just waits; Awaken creates it later.
  if (_isAwake) {
    added.Create();
    added.UpdateRunning();
    InvalidateLayout();
  }
  return added;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->_parent = this;
  InvalidateLayout();
  return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = _parent->_children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  // Taken out before the erase, which would otherwise destroy this node.
  auto self = std::move(*place);
  siblings.erase(place);
  InvalidateLayout();
  return self;
}

bool Node::IsAtOrBelow(const Node& other) const {
  return this == &other || (_parent != nullptr && _parent->IsAtOrBelow(other));
}

void Node::Awaken() {
  for (Node* node : Subtree()) node->_isAwake = true;
  MarkActivity(nullptr);
  // Listed before any hook runs. A component that a hook adds to an awake node is created by
  // Attach instead.
  const auto components = FindAllInChildren<Component>();
  for (Component* component : components) component->Create();
  // Not only the components that were active at first: a creation hook may have switched on a node below whose
  // components were not yet created, and so could not run then.
  for (Component* component : components) component->UpdateRunning();
}

void Node::RefreshActivity() {
  // The flags are all set before any hook runs, since hooks switch and move nodes themselves.
  std::vector<Component*> affected;
  MarkActivity(&affected);
  InvalidateLayout();
  for (Component* component : affected) component->UpdateRunning();
}

void Node::MarkActivity(std::vector<Component*>* affected) {
  const bool active = _isAwake && _isActive && (_parent == nullptr || _parent->_isActiveInHierarchy);
  // If this flag stays the same, so do those below, which depend on it, and the walk can stop
  // here.
  if (std::exchange(_isActiveInHierarchy, active) == active) return;
  if (affected != nullptr) {
    for (const auto& component : _components) affected->push_back(component.get());
  }
  for (const auto& child : _children) child->MarkActivity(affected);
}

// Works in passes over the whole subtree, so that each OnDestroyed runs before any lifetime in it
// is ended.
void Node::DestroyNow() {
  _isDoomed = true;
  // Switching off first gives running components their OnDisabled before OnDestroyed.
  SetActive(false);
  // The hooks and the tasks' scope guards may add or remove children, so each step looks afresh.
  for (Component* component : FindAllInChildren<Component>()) component->Call(&Component::OnDestroyed);
  for (Component* component : FindAllInChildren<Component>()) component->EndLifetime();
  for (Node* node : Subtree()) node->EndLifetime();
  // The returned owner is dropped at once, which deletes this node and all below it. Nothing may
  // touch a member afterwards.
  if (_parent != nullptr) Detach();
}

void Node::InvalidateLayout() const {
  if (_isAwake) World::Current().InvalidateLayout();
}

// The point between the anchors that matches the pivot, measured from the parent's pivot. With
// both anchors at 0 and a parent 200 wide with pivot 0.5, x is (0 - 0.5) * 200 = -100, the left
// edge.
Vec2 Node::AnchorPoint() const {
  if (_parent == nullptr) return Vec2{0};
  const Vec2 fromParentPivot = _anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot;
  // With the default centres the offset is zero, and the parent's size, which may lead further up
  // the tree, is not asked for.
  return fromParentPivot == Vec2{0} ? Vec2{0} : fromParentPivot * _parent->Size();
}

Vec2 Node::AnchorSpan() const {
  return _parent == nullptr || _anchorMin == _anchorMax ? Vec2{0} : (_anchorMax - _anchorMin) * _parent->Size();
}

Vec2 Node::WorldScale() const { return _parent != nullptr ? _parent->WorldScale() * _scale : _scale; }

float Node::WorldRotation() const { return _parent != nullptr ? _parent->WorldRotation() + _rotation : _rotation; }

}  // namespace hexfold::inline engine
