/*
 * Works out which nodes can be seen by walking each canvas's tree with the transforms multiplied
 * along the way, and answers lookups by name or button from that list. Nothing is cached: each
 * lookup walks the canvases again, so it reflects the current frame.
 */
#include "playtest/visible_nodes.hpp"

#include <ranges>

#include "engine/space/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"

namespace hexfold::playtest {

namespace {

void CollectVisible(Node& node, const Affine& parentToScreen, std::vector<Node*>& visible) {
  const auto* group = node.Find<CanvasGroup>();
  // Returning here drops the whole subtree, so the children of an inactive or fully faded node are
  // hidden too.
  if (!node.IsActive() || (group != nullptr && group->Alpha <= 0)) return;
  const Affine toScreen = parentToScreen * node.LocalToParent();
  if (toScreen.IsFlat()) return;

  const Rect rect = toScreen.Apply(node.LocalRect());
  const Vec2 screen = Screen::Current().Size;
  // A rectangle that merely touches the screen's edge does not count. Children are visited even
  // when their parent is off the screen, since they may reach beyond its rectangle.
  if (rect.Max().x > 0 && rect.Max().y > 0 && rect.X < screen.x && rect.Y < screen.y) visible.push_back(&node);
  for (const auto& child : node.Children()) CollectVisible(*child, toScreen, visible);
}

}  // namespace

std::vector<Node*> VisibleNodes() {
  std::vector<Node*> visible;
  for (const Canvas* canvas : Canvas::InDrawOrder()) {
    Node& node = canvas->GetNode();
    // This is the parent's transform because CollectVisible multiplies in the node's own. Starting
    // from the node's would apply it twice.
    const Affine parentToWorld = node.Parent() != nullptr ? node.Parent()->LocalToWorld() : Affine{};
    CollectVisible(node, canvas->WorldToScreen() * parentToWorld, visible);
  }
  return visible;
}

Node* FindVisible(std::string_view name) {
  const auto visible = VisibleNodes();
  // The list runs from back to front, so the first match from its end is the front-most.
  for (Node* node : std::views::reverse(visible)) {
    if (node->Name() == name) return node;
  }
  return nullptr;
}

Vec2 CenterOfVisible(std::string_view name) {
  const Node* node = FindVisible(name);
  if (node == nullptr) throw std::runtime_error(Format("no node '{0}' is visible", name));
  return ScreenRect(*node).Center();
}

std::vector<Button*> VisibleButtons() {
  std::vector<Button*> buttons;
  for (const Node* node : VisibleNodes()) {
    if (auto* button = node->Find<Button>()) buttons.push_back(button);
  }
  return buttons;
}

std::optional<Vec2> FindPointOn(const Button& button) {
  const Vec2 center = ScreenRect(button.GetNode()).Center();
  // Only the centre is tried, so a button covered there yields no point even if an edge is free.
  return TouchArea::At(center) == &button ? std::optional(center) : std::nullopt;
}

Vec2 FlipVertically(Vec2 point) { return {point.x, Screen::Current().Size.y - point.y}; }

}  // namespace hexfold::playtest
