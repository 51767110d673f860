/*
 * Finds the node that a content value names, looking below its context node and then below each
 * parent in turn.
 */
#include "engine/scene/node_fields.hpp"

namespace hexfold::inline engine {

Node& detail::NamedNode(const ContentValue& source) {
  const std::string& name = source.AsText();
  for (Node* from = source.Context(); from != nullptr; from = from->Parent()) {
    // Met in the first round, so "." is the context node itself.
    if (name == ".") return *from;
    if (Node* below = from->FindChild(name)) return *below;
  }
  source.Fail("the name of a node, but there is no '" + name + "'");
}

}  // namespace hexfold::inline engine
