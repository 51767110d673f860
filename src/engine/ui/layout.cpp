/*
 * Lays out UI nodes in two passes over a subtree: sizes are fitted from the leaves up, then
 * children are stretched and placed from the top down. Both passes skip an inactive node with
 * everything below it. RebuildLayout runs them on demand for one node, and UpdateLayouts runs them
 * for each root once the world reports an invalidated layout.
 */
#include "engine/ui/layout.hpp"

#include "engine/scene/world.hpp"

namespace hexfold::inline engine {

namespace {

// The share of the spare room that lies before the content.
float ShareBefore(Alignment alignment) { return static_cast<float>(alignment) / 2; }

float WeightOf(const Node& node) {
  const auto* weight = node.Find<LayoutWeight>();
  return weight != nullptr ? weight->Weight : 1;
}

// Sizes go from the leaves up, since a group that fits its content needs its children's.
void FitSizes(Node& node) {
  if (!node.IsActive()) return;
  for (const auto& child : node.Children()) FitSizes(*child);
  if (auto* element = node.Find<ILayoutElement>()) element->FitSize();
}

// Places go from the top down, since a stretched child needs its parent's size.
void PlaceAll(Node& node) {
  if (!node.IsActive()) return;
  if (auto* group = node.Find<LayoutGroup>()) group->PlaceChildren();
  for (const auto& child : node.Children()) PlaceAll(*child);
}

}  // namespace

std::vector<Node*> LayoutGroup::Members() const {
  std::vector<Node*> members;
  for (const auto& child : GetNode().Children()) {
    if (child->IsActive() && !child->IsDoomed() && child->Find<IgnoreLayout>() == nullptr) {
      members.push_back(child.get());
    }
  }
  return members;
}

float LayoutGroup::ContentLength(const std::vector<Node*>& members) const {
  // The loop adds a spacing after each member, so the sum starts one short: three members of 10
  // with spacing 2 give -2 + 36 = 34. Without members the length is 0, not a negative spacing.
  float length = members.empty() ? 0 : -_spacing;
  for (const Node* member : members) length += member->Size()[Along()] + _spacing;
  return length;
}

void LayoutGroup::FitSize() {
  if (!_fitContent) return;
  Vec2 size = GetNode().Size();
  size[Along()] = ContentLength(Members()) + 2 * _padding[Along()];
  GetNode().SetSize(size);
}

void LayoutGroup::PlaceChildren() {
  const int along = Along();
  const int across = 1 - along;
  const auto members = Members();
  const Rect rect = GetNode().LocalRect();
  const Vec2 room = rect.Size() - 2.0F * _padding;

  if (_stretchChildren) {
    // Two members in a room of 100 with spacing 10 share 90; with weights 1 and 2 they get 30 and
    // 60.
    const float length = room[along] - _spacing * (static_cast<float>(members.size()) - 1);
    float weights = 0;
    for (const Node* member : members) weights += WeightOf(*member);
    for (Node* member : members) {
      Vec2 size = member->Size();
      // Weights that add up to zero would divide by zero, so the members shrink to nothing
      // instead.
      size[along] = weights > 0 ? length * WeightOf(*member) / weights : 0;
      member->SetSize(size);
    }
  }

  // Distances run rightwards and downwards from the top-left corner.
  Vec2 distance;
  // Measured after the stretch, which changes the lengths. With 40 to spare, Start puts 0 before
  // the content, Center 20 and End 40.
  distance[along] = _padding[along] + (room[along] - ContentLength(members)) * ShareBefore(_alignment);
  for (Node* member : members) {
    const Vec2 size = member->Size();
    distance[across] = _padding[across] + (room[across] - size[across]) * ShareBefore(_crossAlignment);
    // Local y runs upwards while the distance runs downwards: in a rect from 0 to 100, a child 20
    // high at distance 10 has its bottom at 70.
    const Vec2 bottomLeft{rect.X + distance.x, rect.Max().y - distance.y - size.y};
    member->SetPosition(bottomLeft + size * member->Pivot());
    distance[along] += size[along] + _spacing;
  }
}

void RebuildLayout(Node& node) {
  FitSizes(node);
  PlaceAll(node);
}

void UpdateLayouts() {
  World& world = World::Current();
  if (!world.TakeLayoutInvalidation()) return;
  for (Node* root : world.Roots()) RebuildLayout(*root);
}

}  // namespace hexfold::inline engine
