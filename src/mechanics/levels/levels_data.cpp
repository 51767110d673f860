/*
 * Looks up levels in the catalogue's segment sets and works out which tiles a level has. The
 * searches walk the sets in stored order and stop at the first match, so that order decides when a
 * segment or a level occurs twice. The ring check runs on the merged tile list, because a level's
 * own edits can change the base layout. A look-up that finds nothing gives null or an empty
 * optional, which the caller has to handle.
 */
#include "mechanics/levels/levels_data.hpp"

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/base/random.hpp"

namespace hexfold::mechanics {

LevelPtr LevelsData::GetRandomLevel(SegmentDifficult segment, const LevelPtr& exclude) const {
  const auto set = std::ranges::find(SegmentSets, segment, &SegmentLevelSet::Segment);
  if (set == SegmentSets.end()) {
    Log::Warning("[LevelsData] No SegmentLevelSet found for segment {0}.", segment);
    return nullptr;
  }
  if (set->Levels.empty()) {
    Log::Warning("[LevelsData] Segment {0} has no levels assigned.", segment);
    return nullptr;
  }
  std::vector<LevelPtr> others = set->Levels;
  // Removes every occurrence of the excluded level. From {A, A, B}, excluding A leaves B; from {A}
  // it leaves nothing, so the pick below falls back to the full list.
  std::erase(others, exclude);
  return GameplayRandom().Pick(others.empty() ? set->Levels : others);
}

LevelPtr LevelsData::GetFirstLevel(SegmentDifficult segment) const {
  const auto set = std::ranges::find(SegmentSets, segment, &SegmentLevelSet::Segment);
  if (set == SegmentSets.end() || set->Levels.empty()) {
    Log::Warning("[LevelsData] Segment {0} has no first level.", segment);
    return nullptr;
  }
  return set->Levels.front();
}

LevelPtr LevelsData::FindLevelByName(std::string_view name) const {
  // An empty name must not match a level whose own name is empty.
  if (name.empty()) return nullptr;
  for (const SegmentLevelSet& set : SegmentSets) {
    for (const LevelPtr& level : set.Levels) {
      if (level->AssetName() == name) return level;
    }
  }
  return nullptr;
}

std::vector<OffsetCoord> LevelsData::GetGeometryData(const LevelData& level,
                                                     std::span<const FieldModificatorGeometry> extraEdits) const {
  // A local copy, so appending the extra edits leaves the level's own data as it was.
  std::vector<FieldModificatorGeometryEntity> edits = level.GetModificatorsData();
  for (const FieldModificatorGeometry& extra : extraEdits) {
    std::ranges::copy(extra.Modificators, std::back_inserter(edits));
  }
  return LevelGeometry->MergeCells(edits);
}

std::optional<SegmentDifficult> LevelsData::TryGetSegment(const LevelPtr& level) const {
  for (const SegmentLevelSet& set : SegmentSets) {
    // Compares pointers, so another level object with the same asset name does not match.
    if (std::ranges::find(set.Levels, level) != set.Levels.end()) return set.Segment;
  }
  return std::nullopt;
}

std::optional<std::string> LevelsData::FindRingOffBoard(const LevelData& level) const {
  const std::vector<OffsetCoord> tiles = GetGeometryData(level);
  for (const auto& ring : level.Conveyors) {
    for (const ConveyorCellEntry& entry : ring->Cells) {
      if (std::ranges::find(tiles, entry.Coord) != tiles.end()) continue;
      return Format("conveyors on the board, but {0} is no tile of '{1}'", entry.Coord, level.AssetName());
    }
  }
  return std::nullopt;
}

void LevelsData::Validate(const ContentValue& source) const {
  // Comes first because the ring check below merges cells through this pointer.
  source.Require(LevelGeometry != nullptr, "levelGeometry", "the base layout");
  for (const SegmentLevelSet& set : SegmentSets) {
    for (const LevelPtr& level : set.Levels) {
      source.Require(level != nullptr, "segmentSets", "lists of levels without empty entries");
      if (const auto problem = FindRingOffBoard(*level)) source.Require(false, "segmentSets", *problem);
    }
  }
}

}  // namespace hexfold::mechanics
