#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.hpp"

namespace hexfold::playtest {

// The nodes on a canvas that are active, not faded out or shrunk to nothing, and on the screen; from back to front.
std::vector<Node*> VisibleNodes();
// The front-most visible node of that name, if any.
Node* FindVisible(std::string_view name);

}  // namespace hexfold::playtest
