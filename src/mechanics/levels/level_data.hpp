#pragma once

#include <memory>
#include <span>
#include <vector>

#include "board/config/buyable_cell.hpp"
#include "board/config/general_config.hpp"
#include "board/config/limit.hpp"
#include "engine/content/asset.hpp"
#include "foundation/values/coords.hpp"
#include "foundation/values/goals.hpp"
#include "mechanics/blockers/blocker_config.hpp"
#include "mechanics/conveyors/conveyor_config.hpp"
#include "mechanics/gravity/gravity_config.hpp"
#include "mechanics/multipliers/multiplier_config.hpp"
#include "mechanics/promoters/promoter_config.hpp"
#include "mechanics/promoters/rank_upgrader_config.hpp"
#include "mechanics/queue/spawner_streak.hpp"

namespace hexfold::mechanics {

enum class ModificatorType { Add, Remove };
HEXFOLD_ENUM(ModificatorType, Add, Remove)

// One edit of the base layout.
struct FieldModificatorGeometryEntity {
  // An added tile that has a cost is not on the board at first, but offered for coins.
  int CostOf(std::size_t index) const { return index < Costs.size() ? Costs[index] : 0; }

  ModificatorType Type = ModificatorType::Add;
  std::vector<OffsetCoord> Cells;
  // Parallel to `Cells`, and may be shorter.
  std::vector<int> Costs;

  HEXFOLD_FIELDS(FieldModificatorGeometryEntity, Type, Cells, Costs)
};

struct FieldModificatorGeometry {
  std::vector<FieldModificatorGeometryEntity> Modificators;

  HEXFOLD_FIELDS(FieldModificatorGeometry, Modificators)
};

// Edits as an asset, so that levels can share a shape.
struct LevelModificatorBase : Asset {
  FieldModificatorGeometry Value;

  HEXFOLD_FIELDS(LevelModificatorBase, Value)
};

// The tiles that every level starts from.
struct LevelDataGeometry : Asset {
  // The tiles after the edits. An added tile takes the place in the list of the one removed last.
  std::vector<OffsetCoord> MergeCells(std::span<const FieldModificatorGeometryEntity> edits) const;

  std::vector<OffsetCoord> Cells;

  HEXFOLD_FIELDS(LevelDataGeometry, Cells)
};

template <class T>
using AssetList = std::vector<std::shared_ptr<const T>>;

// One level. The save knows it by its asset name. A single record may be none; a list holds no empty entries.
struct LevelData : Asset {
  std::vector<FieldModificatorGeometryEntity> GetModificatorsData() const;
  std::vector<board::BuyableCell> GetBuyableCells() const;

  void Validate(const ContentValue& source) const;

  std::shared_ptr<SpawnerStreak> Spawner;
  AssetList<LevelModificatorBase> Modificators;
  std::shared_ptr<const board::LimitBase> Limit;
  AssetList<GoalBase> Goals;
  AssetList<MultiplierConfig> MultiplierConfigs;
  std::shared_ptr<const board::SpawnRuleConfig> SpawnRules;
  std::shared_ptr<const mechanics::BlockerConfig> BlockerConfig;
  AssetList<ConveyorConfig> Conveyors;
  std::shared_ptr<const mechanics::PromoterConfig> PromoterConfig;
  AssetList<RankUpgraderConfig> RankUpgraderConfigs;
  std::shared_ptr<const mechanics::GravityConfig> GravityConfig;

  HEXFOLD_FIELDS(LevelData, Spawner, Modificators, Limit, Goals, MultiplierConfigs, SpawnRules, BlockerConfig,
                 Conveyors, PromoterConfig, RankUpgraderConfigs, GravityConfig)
};

using LevelPtr = std::shared_ptr<const LevelData>;

}  // namespace hexfold::mechanics
