/*
 * Builds a conveyor's picture from child nodes: a tile for every segment of the path and a link
 * for each that is not a gap. Laying adds to the children already there, so `Clear` must come
 * first when a path is replaced.
 */
#include "mechanics/conveyors/conveyor_belt.hpp"

#include "board/model/board_model.hpp"

namespace hexfold::mechanics {

void ConveyorBelt::Validate(const ContentValue& source) const {
  source.Require(_tilePrefab != nullptr, "tilePrefab", "a template");
  source.Require(_linkPrefab != nullptr, "linkPrefab", "a template");
}

void ConveyorBelt::Lay(const TrailPath& path) {
  const auto lay = [this](const Template& prefab, const TrailSegment& segment) {
    Node& piece = prefab.Instantiate(&GetNode());
    piece.SetPosition(board::BoardModel::OffsetToWorld(segment.From));
    piece.SetRotation(segment.IsGap ? 0 : segment.Heading);
  };
  for (const TrailSegment& segment : path.Segments) lay(*_tilePrefab, segment);
  // A second pass, so that every link is created after all the tiles.
  for (const TrailSegment& segment : path.Segments) {
    if (!segment.IsGap) lay(*_linkPrefab, segment);
  }
}

}  // namespace hexfold::mechanics
