#pragma once

// Positions between a camera's world, the screen and a canvas. None when something that they need is missing.

#include <optional>

#include "engine/scene/node.hpp"
#include "engine/space/camera.hpp"
#include "engine/ui/canvas.hpp"

namespace hexfold::inline foundation::UIHelpers {

// The centre of the first graphic on the node or below it, else the node's own position.
Vec2 GetVisualCenter(const Node& target);
std::optional<Vec2> WorldToCanvasAnchoredPosition(const Node* worldTarget, const Canvas* canvas, const Camera* camera);
// From (0, 0) at the bottom left of the view to (1, 1).
std::optional<Vec2> WorldToViewportPoint(const Node* worldTarget, const Camera* camera);
// `position` is in the canvas's world space.
std::optional<Vec2> CanvasToWorldPosition(Vec2 position, const Canvas* canvas, const Camera* camera);

}  // namespace hexfold::inline foundation::UIHelpers
