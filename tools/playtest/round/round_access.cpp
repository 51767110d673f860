/*
 * Turns board coordinates and node names into touches on the driver. A tile becomes a world
 * position through the field, then a screen point through the main camera, and the driver taps or
 * drags there. Tile gestures throw when no round is on the screen, because looking up the field
 * does.
 */
#include "playtest/round/round_access.hpp"

#include "board/field/field_component.hpp"
#include "engine/space/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "playtest/visible_nodes.hpp"

namespace hexfold::playtest {

Vec2 ScreenPointOf(OffsetCoord tile) {
  const Vec2 world = RoundService<board::FieldComponent>().CoordToWorldPosition(tile);
  return Ref(Camera::Main())->WorldToScreen(world);
}

bool IsRoundOnScreen() {
  const auto* field = FindRoundService<board::FieldComponent>();
  return field != nullptr && field->IsRunning();
}

void TapTile(Driver& driver, OffsetCoord tile) { driver.TapAt(ScreenPointOf(tile)); }

void DragTile(Driver& driver, OffsetCoord from, OffsetCoord to) {
  constexpr int kFrames = 4;
  const Vec2 start = ScreenPointOf(from);
  const Vec2 end = ScreenPointOf(to);
  driver.Finger(PointerAction::Press, start);
  driver.Step();
  // Frames 1 to 4 put the finger at 25, 50, 75 and 100% of the way, so it already rests on the end
  // point before the release.
  for (int frame = 1; frame <= kFrames; ++frame) {
    driver.Finger(PointerAction::Move, Lerp(start, end, static_cast<float>(frame) / kFrames));
    driver.Step();
  }
  driver.Finger(PointerAction::Release, end);
  driver.Step();
}

void TapNode(Driver& driver, std::string_view name) { driver.TapAt(CenterOfVisible(name)); }

}  // namespace hexfold::playtest
