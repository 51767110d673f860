#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/values/round.hpp"
#include "mechanics/levels/level_data.hpp"

namespace hexfold::mechanics {

struct SegmentLevelSet {
  SegmentDifficult Segment = SegmentDifficult::Ease;
  std::vector<LevelPtr> Levels;

  HEXFOLD_FIELDS(SegmentLevelSet, Segment, Levels)
};

// The level catalogue. A look-up by segment uses the first set of that segment, and warns when it finds no level.
struct LevelsData : Asset {
  // Gives `exclude` only when the set has nothing else.
  LevelPtr GetRandomLevel(SegmentDifficult segment, const LevelPtr& exclude) const;
  LevelPtr GetFirstLevel(SegmentDifficult segment) const;
  LevelPtr FindLevelByName(std::string_view name) const;
  // The level's tiles, with `extraEdits` applied after its own.
  std::vector<OffsetCoord> GetGeometryData(const LevelData& level,
                                           std::span<const FieldModificatorGeometry> extraEdits = {}) const;
  std::optional<SegmentDifficult> TryGetSegment(const LevelPtr& level) const;

  // A level cannot check this by itself, for want of the base layout. Gives what was expected, for the error.
  std::optional<std::string> FindRingOffBoard(const LevelData& level) const;
  void Validate(const ContentValue& source) const;

  std::shared_ptr<const LevelDataGeometry> LevelGeometry;
  std::vector<SegmentLevelSet> SegmentSets;

  HEXFOLD_FIELDS(LevelsData, LevelGeometry, SegmentSets)
};

}  // namespace hexfold::mechanics
