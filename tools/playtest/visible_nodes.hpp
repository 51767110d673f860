#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"

namespace hexfold::playtest {

// The nodes on a canvas that are active, not faded out or shrunk to nothing, and on the screen; from back to front.
std::vector<Node*> VisibleNodes();
// The front-most visible node of that name, if any.
Node* FindVisible(std::string_view name);
// Its centre on the screen. Throws when no such node is visible.
Vec2 CenterOfVisible(std::string_view name);

std::vector<Button*> VisibleButtons();
// A screen point at which a press reaches the button, unless it is covered.
std::optional<Vec2> FindPointOn(const Button& button);

// Between screen points and the pixels of a shot, which count from the top-left corner; the same both ways.
Vec2 FlipVertically(Vec2 point);

}  // namespace hexfold::playtest
