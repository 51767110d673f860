#pragma once

#include <optional>
#include <vector>

#include "board/contracts/round_rules.hpp"
#include "foundation/events/event_manager.hpp"
#include "foundation/save/save_manager.hpp"
#include "mechanics/levels/cheat_level_service.hpp"
#include "mechanics/levels/levels_data.hpp"
#include "mechanics/skill/skill_service.hpp"

namespace hexfold::mechanics {

// The level in play. Without one, every list is empty and every record none.
class ILevelManager : public board::ILimitSource {
 public:
  // Without a level, an empty one that has no name.
  virtual const LevelData& CurrentLevel() const = 0;
  // The board's tiles.
  virtual std::vector<OffsetCoord> GetLevelView() const = 0;
  // The segment of the catalogue's set that holds the level.
  virtual std::optional<SegmentDifficult> TryGetCurrentLevelSegment() const = 0;
  // The next round is a new player's first.
  virtual void ResetProgress() = 0;

  auto GetBuyableCells() const { return CurrentLevel().GetBuyableCells(); }
  auto GetFieldModificators() const { return CurrentLevel().GetModificatorsData(); }
  const auto& GetSpawner() const { return CurrentLevel().Spawner; }
  const board::LimitBase* GetLimit() const final { return CurrentLevel().Limit.get(); }
  const auto& GetGoals() const { return CurrentLevel().Goals; }
  const auto& GetMultiplierConfigs() const { return CurrentLevel().MultiplierConfigs; }
  const auto& GetSpawnRules() const { return CurrentLevel().SpawnRules; }
  const auto& GetBlockerConfig() const { return CurrentLevel().BlockerConfig; }
  const auto& GetConveyors() const { return CurrentLevel().Conveyors; }
  const auto& GetPromoterConfig() const { return CurrentLevel().PromoterConfig; }
  const auto& GetRankUpgraderConfigs() const { return CurrentLevel().RankUpgraderConfigs; }
  const auto& GetGravityConfig() const { return CurrentLevel().GravityConfig; }
};

// Chooses the level at every `Start`, and so must subscribe before any service of the round. A level is played until it
// is won, also across launches.
class LevelManager final : public ILevelManager, public Object {
 public:
  LevelManager(IEventManager& events, const LevelsData& catalogue, ISkillService& skill, SaveManager& save,
               CheatLevelService& cheats);

  const LevelData& CurrentLevel() const override { return _currentLevelData ? *_currentLevelData : _noLevel; }
  std::vector<OffsetCoord> GetLevelView() const override;
  std::optional<SegmentDifficult> TryGetCurrentLevelSegment() const override;
  void ResetProgress() override;

 private:
  void OnGameStart();
  void OnLevelComplete();

  LevelPtr ChooseLevel(SegmentDifficult playerSegment);
  void Adopt(LevelPtr level);
  void ReportToCheats(SegmentDifficult segment);

  const LevelsData& _catalogue;
  ISkillService& _skill;
  SaveManager& _save;
  CheatLevelService& _cheats;
  const LevelData _noLevel;
  // Stays after a win, as the level to avoid.
  LevelPtr _currentLevelData;
  bool _needNewLevel = false;
};

}  // namespace hexfold::mechanics
