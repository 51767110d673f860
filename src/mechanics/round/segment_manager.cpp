/*
 * Builds the number list for a query and checks that loaded content has a first query and a first
 * segment.
 */
#include "mechanics/round/segment_manager.hpp"

#include <algorithm>

#include "engine/base/log.hpp"

namespace hexfold::mechanics {

std::vector<int> QueryTiles::GetNextQuery(int count) const {
  std::vector<int> numbers{1, 2, 4, 8, 16};
  // The clamp rules out a negative size and padding with zeros: 3 gives 1, 2, 4, and 9 gives all
  // five.
  numbers.resize(std::clamp(count, 0, static_cast<int>(numbers.size())));
  return numbers;
}

void QueryTiles::MakeStep() const { Log::Info("QueryTiles: MakeStep"); }

void GeneralSegment::Validate(const ContentValue& source) const {
  // `SegmentManager` dereferences both entries without a test.
  source.Require(GetQuery(0) != nullptr, "queries", "at least one query");
  source.Require(GetSegment(0) != nullptr, "segments", "at least one segment");
}

}  // namespace hexfold::mechanics
