#pragma once

// A template is a tree of nodes in JSON. Keys with a small first letter describe the node, and keys with a capital one
// are its components:
//
//   { "extends": "panel",                           starts from another template; this object is merge-patched onto it
//     "with": { "title": { "Label": { ... } } },    patches nodes of that template by name, however deep they lie
//     "active": true, "position": [0, 40], "size": [600, 130], "scale": 1, "rotation": 0, "pivot": [0.5, 0.5],
//     "anchor": [0.5, 1],                           or, to stretch, [minX, minY, maxX, maxY]; "size" is then the excess
//     "inset": [20, 0, 20, 0],                      instead of position and size: left, top, right and bottom distance
//                                                   from the anchors, which default to the whole parent; or one number
//     "Image": { "sprite": "pill" },
//     "children": { "closeButton": { "extends": "close_button" } } }
//
// Children are drawn in order, the last on top. A patch removes a component or a child with null.

#include <memory>
#include <string>

#include "engine/content/asset.hpp"
#include "engine/content/content_value.hpp"
#include "engine/scene/node.hpp"

namespace hexfold::inline engine {

class Template : public Asset, public std::enable_shared_from_this<Template> {
 public:
  // A live copy below a parent, or at the top of the active scene. Its components have been created, not yet injected.
  Node& Instantiate(Node* parent = nullptr) const;

  // A copy outside the scene tree, for reading what the template holds.
  const Node& Prototype() const { return *_prototype; }

 private:
  friend class World;
  friend void ReadContent(const ContentValue& source, Template& result);

  struct PendingComponent;

  std::unique_ptr<Node> Build() const;
  static std::unique_ptr<Node> BuildNode(std::string name, const ContentValue& source,
                                         std::vector<PendingComponent>& pending);
  static void Patch(Json& tree, const ContentValue& patch);

  std::string _file;
  // With every "extends" and "with" worked in.
  std::shared_ptr<const Json> _tree;
  std::shared_ptr<const Node> _prototype;
};

using TemplatePtr = std::shared_ptr<Template>;

void ReadContent(const ContentValue& source, Template& result);

}  // namespace hexfold::inline engine
