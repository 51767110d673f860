/*
 * Compares the views on the screen with the board's model and describes the first difference in
 * words. It works in two passes. The first goes from the model to the views, checks the view of
 * each tile and remembers it. The second goes from the world's views back to what was remembered,
 * and so finds those that nothing accounts for.
 */
#include "playtest/monkey/board_check.hpp"

#include <set>

#include "engine/graphics/image.hpp"
#include "engine/ui/canvas_group.hpp"
#include "mechanics/round/mechanic_controller.hpp"
#include "playtest/round/round_access.hpp"

namespace hexfold::playtest {

namespace {

std::string DescribeCell(const ICellEntity& cell, OffsetCoord tile) {
  const std::string kind = cell.Type() == CellType::Blocker ? "blocker" : Format("{0}", static_cast<int>(cell.Type()));
  return Format("the {0} of {1},{2}", kind, tile.Col, tile.Row);
}

// Clips fade and shrink a view's children, so it takes a look at the images themselves.
bool ShowsImage(const Node& node, float leastAlpha) {
  // The limits are tested at each node on the way down, and a node that fails hides its whole
  // subtree. One image that is opaque enough suffices, so a view may have other parts that are
  // faint.
  constexpr float kLeastScale = 0.8F;
  const auto* group = node.Find<CanvasGroup>();
  if (!node.IsActiveInHierarchy() || (group != nullptr && group->Alpha < leastAlpha)) return false;
  if (std::min(node.Scale().x, node.Scale().y) < kLeastScale) return false;
  if (const auto* image = node.Find<Image>(); image != nullptr && image->GetColor().A >= leastAlpha) return true;
  return std::ranges::any_of(node.Children(), [=](const auto& child) { return ShowsImage(*child, leastAlpha); });
}

// Returns the end of a sentence that `FindBoardFault` begins with the cell's name, or an empty
// text. The cheaper checks of the model come before those of the picture.
std::string FindViewFault(const board::FieldComponent& field, OffsetCoord tile, const ICellEntity& view) {
  constexpr float kFarthestFromCenter = 1;
  if (!field.Model().CellsEmpty.Contains(tile)) return "stands on no tile";
  if (view.Coord() != tile) return Format("takes itself to be on {0},{1}", view.Coord().Col, view.Coord().Row);
  // A booster dims the cells that it cannot be used on.
  const float leastAlpha = RoundService<board::HexInputController2D>().IsBoosterSelectionMode() ? 0.3F : 0.9F;
  if (!ShowsImage(view.Entity(), leastAlpha)) return "is hidden, faded or shrunk";
  // The view's place is brought into the field's own space, since the model's tile centres are
  // compared there; a field that is moved or scaled then makes no false fault.
  const Vec2 shown = field.GetNode().ToLocal(view.Entity().WorldPosition());
  const float distance = glm::distance(shown, board::BoardModel::OffsetToWorld(tile));
  return distance <= kFarthestFromCenter ? "" : Format("is shown {0} units from its tile", RoundToInt(distance));
}

}  // namespace

std::string FindBoardFault() {
  const auto& field = RoundService<board::FieldComponent>();
  const board::BoardModel& model = field.Model();

  std::set<const ICellEntity*> known;
  for (const board::ViewMap* views : {&model.FieldView, &model.BlockerEntities}) {
    for (const auto& [tile, view] : *views) {
      if (!view) return Format("the cell of {0},{1} has no view", tile.Col, tile.Row);
      std::string fault = FindViewFault(field, tile, *view);
      // This replaces whatever fault was found before, as two things on one tile explain more than
      // their looks do.
      if (views == &model.FieldView && model.BlockerEntities.Contains(tile)) fault = "stands on a blocker";
      if (!fault.empty()) return DescribeCell(*view, tile) + " " + fault;
      known.insert(view.Get());
    }
  }

  // The cells that wait in the queue have views but no tile, and would otherwise be taken for
  // leftovers.
  for (const auto& queued : Ref(World::Current().Find<mechanics::StreakComponent>())->Cells()) {
    known.insert(queued.Get());
  }
  for (const ICellEntity* view : World::Current().FindAll<ICellEntity>()) {
    // Simple cells and inactive views are passed over. A second view on an occupied tile is still
    // caught, because views are known by their address and not by their tile.
    if (view->Type() == CellType::Simple || known.contains(view) || !view->Entity().IsActiveInHierarchy()) continue;
    return Format("a view of {0} is left over", DescribeCell(*view, view->Coord()));
  }
  return {};
}

}  // namespace hexfold::playtest
