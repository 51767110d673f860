#include "playtest/round/round_access.hpp"

#include "board/field/field_component.hpp"
#include "engine/space/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "playtest/visible_nodes.hpp"

namespace hexfold::playtest {

namespace {

Vec2 ScreenPointOf(OffsetCoord tile) {
  const Vec2 world = RoundService<board::FieldComponent>().CoordToWorldPosition(tile);
  return Ref(Camera::Main())->WorldToScreen(world);
}

}  // namespace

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
  for (int frame = 1; frame <= kFrames; ++frame) {
    driver.Finger(PointerAction::Move, Lerp(start, end, static_cast<float>(frame) / kFrames));
    driver.Step();
  }
  driver.Finger(PointerAction::Release, end);
  driver.Step();
}

void TapNode(Driver& driver, std::string_view name) {
  const Node* node = FindVisible(name);
  if (node == nullptr) throw std::runtime_error(Format("no node '{0}' is visible", name));
  driver.TapAt(ScreenRect(*node).Center());
}

}  // namespace hexfold::playtest
