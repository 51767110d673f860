#pragma once

// The start queries: scripted openings that the round start consults. None of them changes a rule of the game so far.

#include <memory>
#include <vector>

#include "engine/base/describe.hpp"
#include "engine/content/asset.hpp"
#include "foundation/values/coords.hpp"

namespace hexfold::mechanics {

class QueryTiles : public Asset {
 public:
  const std::vector<int>& GetStartQuery() const { return _startTiles; }
  // The first `count` of 1, 2, 4, 8 and 16.
  std::vector<int> GetNextQuery(int count) const;
  void MakeStep() const;

 private:
  std::vector<int> _startTiles;

  HEXFOLD_FIELDS(QueryTiles, _startTiles)
};

class Segment : public Asset {
 public:
  const std::vector<OffsetCoord>& GetEmpty() const { return _emptyCells; }

 private:
  std::vector<OffsetCoord> _emptyCells;

  HEXFOLD_FIELDS(Segment, _emptyCells)
};

class GeneralSegment : public Asset {
 public:
  // None outside the list.
  const QueryTiles* GetQuery(std::size_t index) const {
    return index < _queries.size() ? _queries[index].get() : nullptr;
  }
  const Segment* GetSegment(std::size_t index) const {
    return index < _segments.size() ? _segments[index].get() : nullptr;
  }

  void Validate(const ContentValue& source) const;

 private:
  std::vector<std::shared_ptr<const QueryTiles>> _queries;
  std::vector<std::shared_ptr<const Segment>> _segments;

  HEXFOLD_FIELDS(GeneralSegment, _queries, _segments)
};

// Serves the first query and the first segment, which a loaded `GeneralSegment` always has.
class SegmentManager {
 public:
  explicit SegmentManager(const GeneralSegment& general)
      : _query(*general.GetQuery(0)), _segment(*general.GetSegment(0)) {}

  const Segment& GetSegment() const { return _segment; }
  const std::vector<int>& GetStartQuery() const { return _query.GetStartQuery(); }
  std::vector<int> GetNextQuery(int count) const { return _query.GetNextQuery(count); }
  void MakeStep() const { _query.MakeStep(); }

 private:
  const QueryTiles& _query;
  const Segment& _segment;
};

}  // namespace hexfold::mechanics
