/*
 * Works a template's JSON into one plain tree, then builds nodes from it. `ReadContent` runs
 * `Patch` over an empty object, so that bases and removals are settled once, and keeps the result
 * as shared, constant JSON. `Build` reads that tree afresh for the prototype and for each copy:
 * `BuildNode` creates the nodes and lists their components, whose fields are read last.
 * `Instantiate` hangs a copy below a live node and awakens it.
 */
#include "engine/scene/template.hpp"

#include <nlohmann/json.hpp>

#include "engine/scene/component_registry.hpp"
#include "engine/scene/world.hpp"

namespace hexfold::inline engine {

namespace {

// The keys of a node that are neither components nor children.
struct NodeSettings {
  bool Active = true;
  Vec2 Position{0};
  Vec2 Size{0};
  Vec2 Scale{1};
  float Rotation = 0;
  Vec2 Pivot{0.5F};
  std::optional<Vec4> Anchor;
  std::optional<Vec4> Inset;

  void ReadKey(std::string_view key, const ContentValue& value) {
    if (key == "active") {
      Read(value, Active);
    } else if (key == "position") {
      Read(value, Position);
    } else if (key == "size") {
      Read(value, Size);
    } else if (key == "scale") {
      Read(value, Scale);
    } else if (key == "rotation") {
      Read(value, Rotation);
    } else if (key == "pivot") {
      Read(value, Pivot);
    } else if (key == "anchor") {
      Anchor = ReadPointOrCorners(value);
    } else if (key == "inset") {
      Inset = ReadPointOrCorners(value);
    } else {
      // A capitalised key ends here too when no component is registered under it.
      value.Fail(
          "a component's name or one of the keys active, position, size, scale, rotation, pivot, anchor, inset, "
          "children, extends, with");
    }
  }

  void ApplyTo(Node& node) const {
    node.SetActive(Active);
    node.SetScale(Scale);
    node.SetRotation(Rotation);
    node.SetPivot(Pivot);
    node.SetSize(Size);
    node.SetAnchoredPosition(Position);
    const Vec4 anchor = Anchor.value_or(Inset ? Vec4{0, 0, 1, 1} : Vec4{0.5F});
    node.SetAnchors({anchor[0], anchor[1]}, {anchor[2], anchor[3]});
    // Insets come as left, top, right, bottom while y points up, so the lower corner takes left
    // and bottom: [20, 5, 30, 10] gives the offsets (20, 10) and (-30, -5). They are set last
    // because they replace size and position.
    if (Inset) node.SetOffsets({(*Inset)[0], (*Inset)[3]}, {-(*Inset)[2], -(*Inset)[1]});
  }

  // A point fills both corners: [0.5, 1] becomes (0.5, 1, 0.5, 1), anchors that do not stretch.
  static Vec4 ReadPointOrCorners(const ContentValue& value) {
    if (value.IsList() && value.Raw().size() == 4) {
      Vec4 corners;
      Read(value, corners);
      return corners;
    }
    Vec2 point;
    Read(value, point);
    return {point, point};
  }
};

// The nearest node of that name below `tree`.
Json* FindDescendant(Json& tree, const std::string& name) {
  // Breadth first, so a shallow match wins over a deep one. The queue grows while it is walked,
  // hence the index: an iterator would not survive a reallocation.
  std::vector<Json*> queue{&tree};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    const auto children = queue[i]->find("children");
    if (children == queue[i]->end() || !children->is_object()) continue;
    if (children->contains(name)) return &(*children)[name];
    for (Json& child : *children) queue.push_back(&child);
  }
  return nullptr;
}

}  // namespace

struct Template::PendingComponent {
  const ComponentKind* Kind;
  Component* Target;
  ContentValue Source;
};

void ReadContent(const ContentValue& source, Template& result) {
  result._file = source.File();
  Json tree = Json::object();
  Template::Patch(tree, source);
  result._tree = std::make_shared<const Json>(std::move(tree));
  result._prototype = result.Build();
}

// The order decides who wins: the base replaces whatever `tree` held, this object's own keys go on
// top, and "with" comes last, so it can also reach children that this object has just added.
void Template::Patch(Json& tree, const ContentValue& patch) {
  if (const auto base = patch.Member("extends")) {
    TemplatePtr extended;
    if (!base->IsText()) base->Fail("the address of a template");
    Read(*base, extended);
    tree = *extended->_tree;
  }
  // A child named for the first time arrives as the null that `operator[]` has inserted.
  if (!tree.is_object()) tree = Json::object();

  for (const auto& [name, value] : patch.Members()) {
    const std::string key(name);
    if (key == "extends" || key == "with") continue;
    if (value.IsNull()) {
      tree.erase(key);
    } else if (key == "children") {
      for (const auto& [childName, child] : value.Members()) {
        if (!tree.contains(key)) tree[key] = Json::object();
        if (child.IsNull()) {
          tree[key].erase(std::string(childName));
        } else {
          Patch(tree[key][std::string(childName)], child);
        }
      }
    } else {
      // Merges member by member: {"a": 1, "b": 2} patched with {"b": null, "c": 3} gives {"a": 1,
      // "c": 3}. Lists are replaced whole.
      tree[key].merge_patch(value.Raw());
    }
  }

  const auto with = patch.Member("with");
  if (!with) return;
  for (const auto& [name, value] : with->Members()) {
    Json* target = FindDescendant(tree, std::string(name));
    if (target == nullptr) value.Fail("the name of a node in the extended template");
    Patch(*target, value);
  }
}

Node& Template::Instantiate(Node* parent) const {
  Node& holder = parent != nullptr ? *parent : World::Current().ActiveSceneNode();
  Node& node = holder.Adopt(Build());
  // Set before awakening, since `World::FailSceneOf` ends its walk at a node with a source and so
  // does not blame the scene for this copy.
  node._source = shared_from_this();
  node.Awaken();
  return node;
}

std::unique_ptr<Node> Template::Build() const {
  // Fields are read once the whole tree stands, because they point at other nodes.
  std::vector<PendingComponent> pending;
  auto root = BuildNode(AssetName(), ContentValue(*_tree, _file), pending);
  for (const auto& [kind, target, source] : pending) kind->Read(source, *target);
  return root;
}

std::unique_ptr<Node> Template::BuildNode(std::string name, const ContentValue& source,
                                          std::vector<PendingComponent>& pending) {
  std::unique_ptr<Node> node(new Node(std::move(name)));
  NodeSettings settings;
  for (const auto& [key, value] : source.Members()) {
    if (key == "children") {
      for (const auto& [childName, child] : value.Members()) {
        node->Adopt(BuildNode(std::string(childName), child, pending));
      }
    } else if (const ComponentKind* kind = ComponentRegistry::Current().Find(key)) {
      // The pointers kept here outlast the move of `node` into its parent, which moves the owner
      // and not the node.
      pending.push_back({kind, &node->Attach(kind->Create()), value.WithContext(*node)});
    } else {
      settings.ReadKey(key, value);
    }
  }
  // Applied after the loop, so the order of the keys in the file has no effect on the settings.
  settings.ApplyTo(*node);
  return node;
}

}  // namespace hexfold::inline engine
