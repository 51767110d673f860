/*
 * Works out a level's tiles from its edits and checks a level's content. Added tiles are split by
 * cost: `MergeCells` puts the free ones on the board, while `GetBuyableCells` lists those with a
 * price. Edits apply in order, so a later one can undo an earlier one.
 */
#include "mechanics/levels/level_data.hpp"

#include <algorithm>
#include <filesystem>
#include <set>

#include "board/model/ordered_map.hpp"
#include "engine/base/log.hpp"

namespace hexfold::mechanics {
namespace {

template <class T>
void RequireNoGaps(const ContentValue& source, std::string_view key, const AssetList<T>& list) {
  source.Require(std::ranges::find(list, nullptr) == list.end(), key, "a list without empty entries");
}

void ValidateRings(const ContentValue& source, const AssetList<ConveyorConfig>& rings) {
  const std::string level = std::filesystem::path(source.File()).stem().string();
  std::set<OffsetCoord> taken;
  for (const auto& ring : rings) {
    // Such a ring merely stands still, so the level can be played.
    if (ring->Cells.size() < 2) {
      Log::Error("[LevelData] Conveyor in '{0}' has {1} cell(s) — closed loop requires at least 2.", level,
                 ring->Cells.size());
    }
    for (const ConveyorCellEntry& entry : ring->Cells) {
      // `taken` spans all the rings, so a tile listed twice within one ring is refused as well.
      source.Require(
          taken.insert(entry.Coord).second, "conveyors",
          Format("rings that share no tile: [LevelData] Conveyor overlap at {0} in '{1}'", entry.Coord, level));
    }
  }
}

}  // namespace

std::vector<OffsetCoord> LevelDataGeometry::MergeCells(std::span<const FieldModificatorGeometryEntity> edits) const {
  board::OrderedSet<OffsetCoord> tiles;
  for (const OffsetCoord tile : Cells) tiles.Add(tile);
  for (const FieldModificatorGeometryEntity& edit : edits) {
    for (std::size_t i = 0; i < edit.Cells.size(); ++i) {
      // A removal ignores costs. A priced addition changes nothing here, so its tile stays off the
      // board unless it is there already.
      if (edit.Type == ModificatorType::Remove) {
        tiles.Remove(edit.Cells[i]);
      } else if (edit.CostOf(i) <= 0) {
        tiles.Add(edit.Cells[i]);
      }
    }
  }
  return tiles.ToList();
}

std::vector<FieldModificatorGeometryEntity> LevelData::GetModificatorsData() const {
  std::vector<FieldModificatorGeometryEntity> edits;
  for (const auto& modificator : Modificators) {
    // Keeps the order of the assets and of the edits in them, on which the outcome of `MergeCells`
    // depends.
    std::ranges::copy(modificator->Value.Modificators, std::back_inserter(edits));
  }
  return edits;
}

std::vector<board::BuyableCell> LevelData::GetBuyableCells() const {
  std::vector<board::BuyableCell> buyable;
  for (const FieldModificatorGeometryEntity& edit : GetModificatorsData()) {
    if (edit.Type != ModificatorType::Add) continue;
    for (std::size_t i = 0; i < edit.Cells.size(); ++i) {
      // With three added cells and the costs {0, 50}, only the second is for sale: the third has
      // no entry and so counts as free.
      if (edit.CostOf(i) > 0) buyable.push_back({edit.Cells[i], edit.CostOf(i)});
    }
  }
  return buyable;
}

void LevelData::Validate(const ContentValue& source) const {
  RequireNoGaps(source, "modificators", Modificators);
  RequireNoGaps(source, "goals", Goals);
  RequireNoGaps(source, "multiplierConfigs", MultiplierConfigs);
  RequireNoGaps(source, "conveyors", Conveyors);
  RequireNoGaps(source, "rankUpgraderConfigs", RankUpgraderConfigs);
  // Must follow the checks for empty entries, since it dereferences every ring.
  ValidateRings(source, Conveyors);
}

}  // namespace hexfold::mechanics
