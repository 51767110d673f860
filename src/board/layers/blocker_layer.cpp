/*
 * Places blockers on free tiles and breaks them. The model's `BlockerEntities` map alone says
 * which tiles hold one; a broken blocker leaves it at once, though its view may still play its
 * ending.
 */
#include "board/layers/blocker_layer.hpp"

#include "board/cells/blocker_cell.hpp"

namespace hexfold::board {

bool BlockerLayer::PlaceBlocker(OffsetCoord coord) {
  ICellEntity* blocker = _board.Model.IsFree(coord) ? _board.Factory.Create(CellType::Blocker) : nullptr;
  if (blocker == nullptr) return false;
  PlaceOnTile(blocker->Entity(), _board.Nodes.Blockers, coord);
  blocker->SetCoord(coord);
  _board.Model.BlockerEntities.Set(coord, blocker);
  return true;
}

void BlockerLayer::RemoveBlocker(OffsetCoord coord) {
  const Ref<ICellEntity> blocker = _board.Model.BlockerEntities.GetOr(coord);
  // Goes first, so that listeners to the event find the tile without its blocker.
  _board.Model.BlockerEntities.Remove(coord);
  if (!blocker) return;
  blocker->PlayAnimation(CellAnimation::Destroy);
  _board.Events.DispatchEvent(CustomEventType::BlockerDestroyed);

  Node& node = blocker->Entity();
  if (auto* handler = node.Find<CellAnimationHandler>()) {
    handler->OnAnimationComplete.Add(&node, &Node::Destroy);
  } else {
    node.Destroy();
  }
}

void BlockerLayer::DestroyAdjacentBlockers(const Chain& chain) {
  for (const OffsetCoord member : chain) {
    // Two members may share a neighbour: the second call finds no blocker there and does nothing.
    for (const OffsetCoord tile : NeighboursOf(member)) RemoveBlocker(tile);
  }
}

}  // namespace hexfold::board
