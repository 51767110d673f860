/*
 * Loads small level catalogues from JSON and checks the tiles, the refusals and the random choice
 * of levels. Most rules are applied while the catalogue is being read, so a bad level shows as an
 * exception from loading and not from later use. The log fixture catches the milder complaints,
 * which leave the catalogue usable.
 */
#include <set>

#include <gmock/gmock.h>

#include "mechanics/levels/levels_data.hpp"
#include "support/loop_test.hpp"

namespace hexfold::mechanics {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class LevelDataTest : public LoopTest {
 protected:
  // Three tiles in a column, and one level.
  static LevelsData CatalogueOf(const std::string& level) {
    // The repeated [0, 0] is deliberate: a tile that is listed twice counts once.
    return FromJson<LevelsData>(R"({"levelGeometry": {"cells": [[0, 0], [0, 1], [0, 2], [0, 0]]},
                                    "segmentSets": [{"levels": [)" +
                                level + "]}]}");
  }
};

TEST_F(LevelDataTest, AnAddedTileTakesTheFreedPlaceAndOneWithACostIsForSale) {
  const LevelsData catalogue = CatalogueOf(R"({"modificators": [{"value": {"modificators": [
      {"type": "Remove", "cells": [[0, 1], [9, 9]], "costs": [10]},
      {"type": "Add", "cells": [[1, 0], [1, 1], [1, 2], [0, 2]], "costs": [0, 40]}]}}]})");
  const LevelData& level = *catalogue.GetFirstLevel(SegmentDifficult::Ease);

  // Removing (0, 1) frees the second place, which (1, 0) takes. (1, 1) costs 40, so it is for sale
  // and not on the board. (1, 2) has no cost listed, counts as free and goes to the end. (0, 2) is
  // there already, and removing the absent (9, 9) changes nothing.
  EXPECT_EQ(catalogue.GetGeometryData(level), (std::vector<OffsetCoord>{{0, 0}, {1, 0}, {0, 2}, {1, 2}}));
  EXPECT_THAT(level.GetBuyableCells(), ElementsAre(board::BuyableCell{{1, 1}, 40}));
}

TEST_F(LevelDataTest, RefusesLevelsThatCannotBePlayed) {
  // Each level is paired with a piece of the message that it must cause, so that it can't pass by
  // failing for another reason. In the last one, two conveyors share the tile (0, 1).
  const std::pair<const char*, const char*> kCases[] = {
      {R"({"gravityConfig": {"direction": 6}})", "direction"},
      {R"({"goals": [null]})", "goals"},
      {R"({"spawner": {"fixedItems": [2, 320000]}})", "fixedItems"},
      {R"({"conveyors": [{"cells": [{"coord": [0, 0]}, {"coord": [5, 5]}]}]})", "is no tile of"},
      {R"({"conveyors": [{"cells": [{"coord": [0, 0]}, {"coord": [0, 1]}]},
                         {"cells": [{"coord": [0, 1]}, {"coord": [0, 2]}]}]})",
       "[LevelData] Conveyor overlap at"},
  };
  for (const auto& [level, complaint] : kCases) {
    EXPECT_THAT([&] { CatalogueOf(level); }, ThrowsMessage<ContentError>(HasSubstr(complaint))) << level;
  }

  // A conveyor of a single cell is only logged as an error, and the catalogue still loads.
  CatalogueOf(R"({"conveyors": [{"cells": [{"coord": [0, 0]}]}]})");
  EXPECT_EQ(_log.TakeErrors("has 1 cell(s)"), 1);
}

TEST_F(LevelDataTest, DrawsFromTheFirstSetOfASegmentAndAvoidsALevelIfItCan) {
  const auto catalogue = FromJson<LevelsData>(R"({"levelGeometry": {}, "segmentSets": [
      {"segment": "Ease", "levels": [{}, {}, {}]}, {"segment": "Ease", "levels": [{}]},
      {"segment": "Hard", "levels": [{}]}]})");
  const auto& easy = catalogue.SegmentSets[0].Levels;
  const LevelPtr& hard = catalogue.SegmentSets[2].Levels[0];

  std::set<LevelPtr> drawn;
  // Fifty draws make it all but certain that both remaining levels turn up. The level of the
  // second Ease set must never appear.
  for (int i = 0; i < 50; ++i) drawn.insert(catalogue.GetRandomLevel(SegmentDifficult::Ease, easy[1]));
  EXPECT_EQ(drawn, (std::set{easy[0], easy[2]}));
  // The level to avoid is returned after all when its set holds no other. A segment without a set
  // gives null and a warning.
  EXPECT_EQ(catalogue.GetRandomLevel(SegmentDifficult::Hard, hard), hard);
  EXPECT_EQ(catalogue.GetRandomLevel(SegmentDifficult::Medium, nullptr), nullptr);
  EXPECT_EQ(_log.TakeWarnings("No SegmentLevelSet found for segment Medium."), 1);
}

}  // namespace
}  // namespace hexfold::mechanics
