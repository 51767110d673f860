/*
 * Picks the level when a round starts and keeps the choice in the save. A tester's override comes
 * first, then a segment forced for one round, then the normal choice, which is made only without a
 * level or after a win; otherwise the same level is played again. `Adopt` saves the name of the
 * chosen level and a win clears it, so that an unfinished level can be found again after a
 * relaunch.
 */
#include "mechanics/levels/level_manager.hpp"

#include <string>
#include <utility>

#include "engine/base/log.hpp"

namespace hexfold::mechanics {
namespace {

constexpr std::string_view kFirstLevelSpawnedKey = "FirstLevelSpawned";
constexpr std::string_view kCurrentLevelKey = "CurrentLevel";
constexpr std::string_view kLastCompletedLevelKey = "LastCompletedLevel";

}  // namespace

LevelManager::LevelManager(IEventManager& events, const LevelsData& catalogue, ISkillService& skill, SaveManager& save,
                           CheatLevelService& cheats)
    : _catalogue(catalogue), _skill(skill), _save(save), _cheats(cheats) {
  events.AddEventListeners(CustomEventType::Start, this, &LevelManager::OnGameStart);
  events.AddEventListeners(CustomEventType::LevelComplete, this, &LevelManager::OnLevelComplete);
}

std::vector<OffsetCoord> LevelManager::GetLevelView() const {
  return _currentLevelData ? _catalogue.GetGeometryData(*_currentLevelData) : std::vector<OffsetCoord>{};
}

std::optional<SegmentDifficult> LevelManager::TryGetCurrentLevelSegment() const {
  return _catalogue.TryGetSegment(_currentLevelData);
}

void LevelManager::ResetProgress() {
  _save.SetValue(kFirstLevelSpawnedKey, false);
  _save.SetValue(kCurrentLevelKey, std::string());
  _save.SetValue(kLastCompletedLevelKey, std::string());
  _save.Save();
  // Dropping the level makes the next start choose again, and the cleared flag then leads it to
  // the first level.
  _currentLevelData = nullptr;
  _needNewLevel = false;
}

void LevelManager::OnGameStart() {
  if (_cheats.IsOverrideActive) {
    // Bypasses `Adopt`, so the name saved for the current level stays as it was.
    _currentLevelData = _cheats.OverrideLevel;
    ReportToCheats(_cheats.OverrideSegment);
    Log::Info("[LevelManager] CHEAT: Using override level '{0}' segment={1}", _cheats.CurrentLevelName,
              _cheats.OverrideSegment);
  } else if (const auto forced = std::exchange(_cheats.PendingSegmentChange, std::nullopt)) {
    // The request was emptied as it was read, so it serves a single round.
    Adopt(_catalogue.GetRandomLevel(*forced, _currentLevelData));
    ReportToCheats(*forced);
    Log::Info("[LevelManager] CHEAT: Forced segment {0} → level '{1}'", *forced, _cheats.CurrentLevelName);
  } else if (!_currentLevelData || _needNewLevel) {
    const SegmentDifficult playerSegment = _skill.CurrentSegment();
    Adopt(ChooseLevel(playerSegment));
    // The error does not block later rounds: with no level held, the next start chooses again.
    if (!_currentLevelData) Log::Error("[LevelManager] No level data for segment {0}.", playerSegment);
    // A resumed level may belong to another segment than the player's present one, so the level's
    // own segment is reported if the catalogue knows it.
    ReportToCheats(TryGetCurrentLevelSegment().value_or(playerSegment));
  }
}

void LevelManager::OnLevelComplete() {
  // Only marks the level as done. It stays current until the next start, so what reads it after
  // the win still finds it.
  _needNewLevel = true;
  _save.SetValue(kLastCompletedLevelKey, CurrentLevel().AssetName());
  _save.SetValue(kCurrentLevelKey, std::string());
  _save.Save();
}

LevelPtr LevelManager::ChooseLevel(SegmentDifficult playerSegment) {
  if (!_save.GetValue<bool>(kFirstLevelSpawnedKey)) {
    // Set even if the catalogue has no first level; a random one from the player's segment then
    // stands in. The `Save` in `Adopt` stores the flag.
    _save.SetValue(kFirstLevelSpawnedKey, true);
    const LevelPtr first = _catalogue.GetFirstLevel(SegmentDifficult::Ease);
    return first ? first : _catalogue.GetRandomLevel(playerSegment, nullptr);
  }
  const auto saved = [this](std::string_view key) {
    return _catalogue.FindLevelByName(_save.GetValue<std::string>(key));
  };
  // An unfinished level comes before any new draw, even if the player's segment has changed since.
  if (LevelPtr unfinished = saved(kCurrentLevelKey)) return unfinished;
  // The level to avoid is the one in memory or, after a relaunch, the last one completed.
  return _catalogue.GetRandomLevel(playerSegment,
                                   _currentLevelData ? _currentLevelData : saved(kLastCompletedLevelKey));
}

void LevelManager::Adopt(LevelPtr level) {
  _currentLevelData = std::move(level);
  _needNewLevel = false;
  // `CurrentLevel` stands in an empty level for null, so the name can be read even when nothing
  // was found.
  _save.SetValue(kCurrentLevelKey, CurrentLevel().AssetName());
  _save.Save();
}

void LevelManager::ReportToCheats(SegmentDifficult segment) {
  _cheats.CurrentLevelName = _currentLevelData ? _currentLevelData->AssetName() : "???";
  _cheats.CurrentSegment = segment;
}

}  // namespace hexfold::mechanics
