/*
 * Places multiplier tiles at round start and on later ticks, and removes presets whose lifetime
 * ends. The start handler loads the level's records, fills the countdowns and places the presets.
 * From then on the turn event and a loop that wakes every second feed the same tick, and a
 * countdown reacts only to the clock it was made for. The lifetimes are shared with the removal
 * callback, which drops the countdown of a tile that has left the board.
 */
#include "mechanics/multipliers/multiplier_spawner.hpp"

#include <algorithm>
#include <utility>

#include "engine/tasks/waits.hpp"

namespace hexfold::mechanics {

MultiplierSpawner::MultiplierSpawner(IEventManager& events, const ILevelManager& levels,
                                     board::IFieldMultiplierLayer& field, const board::BoardModel& model,
                                     board::RoundLifetime& round)
    : RoundSpawner(events, round), _levels(levels), _field(field), _model(model) {
  events.AddEventListeners(CustomEventType::Start, this, &MultiplierSpawner::OnGameStart);
  events.AddEventListeners(CustomEventType::SpawnNextCells, this, &MultiplierSpawner::OnTurn);
}

bool MultiplierSpawner::Countdown::Tick(Clock clock) {
  if (clock != RunsOn || Left < 0) return false;
  Left -= 1;
  // The count drops before the test: 3 goes to 2, 1 and 0 and ends on the third tick, while 0.5
  // goes to -0.5 and ends on the first.
  return Left <= 0;
}

MultiplierSpawner::Countdown MultiplierSpawner::LifetimeOf(const PresetMultiplierEntry& entry) {
  // The default countdown holds -1 and so never ends. It also runs on turns, which keeps an
  // endless tile from starting the second loop.
  if (entry.LifetimeType == PresetLifetimeType::Infinite) return {};
  if (entry.LifetimeType == PresetLifetimeType::Seconds) return {Clock::Seconds, entry.LifetimeSeconds};
  return {Clock::Turns, static_cast<double>(entry.LifetimeSteps)};
}

MultiplierSpawner::Countdown MultiplierSpawner::DelayOf(const ScheduledMultiplierEntry& entry) {
  if (entry.DelayType == ScheduledDelayType::Seconds) return {Clock::Seconds, entry.DelaySeconds};
  return {Clock::Turns, static_cast<double>(entry.DelaySteps)};
}

void MultiplierSpawner::OnGameStart() {
  _configs = _levels.GetMultiplierConfigs();
  StartRunning();
  _lifetimes.clear();
  _scheduledCountdowns.clear();

  for (const auto& config : _configs) {
    if (config->IsScheduled()) {
      for (const auto& entry : config->ScheduledEntries) _scheduledCountdowns.push_back({entry, DelayOf(entry)});
    }
    if (!config->IsPreset()) continue;
    for (const auto& entry : config->PresetEntries) {
      // A refused placement gets no countdown, or its expiry would later remove a tile that this
      // preset did not place.
      if (_field.PlaceMultiplier(entry.TargetCell, entry.MultiplierValue, entry.IsMultiUse)) {
        _lifetimes[entry.TargetCell] = LifetimeOf(entry);
      }
    }
  }
  // Asked last, because the answer depends on the countdowns filled above. Asking once is enough,
  // since later spawns add no countdown.
  if (NeedsSecondLoop()) RunSecondLoop().Forget("[MultiplierSpawner] RunSecondLoop failed: {0}");
}

void MultiplierSpawner::OnTurn() {
  if (IsRunning()) Tick(Clock::Turns);
}

bool MultiplierSpawner::NeedsSecondLoop() const {
  const auto rollsEverySecond = [](const auto& config) {
    return config->IsProbability() && std::ranges::any_of(config->ProbabilityEntries, [](const auto& entry) {
             return entry.TriggerType == ProbabilityTriggerType::PerSecond;
           });
  };
  return std::ranges::any_of(_configs, rollsEverySecond) ||
         std::ranges::any_of(_lifetimes, [](const auto& tile) { return tile.second.RunsOn == Clock::Seconds; }) ||
         std::ranges::any_of(_scheduledCountdowns,
                             [](const auto& tile) { return tile.Delay.RunsOn == Clock::Seconds; });
}

Task<> MultiplierSpawner::RunSecondLoop() {
  // The loop has no exit of its own; cancelling this token is what ends it.
  co_await CancelWith(RunningToken());
  while (true) {
    co_await Delay(1);
    Tick(Clock::Seconds);
  }
}

void MultiplierSpawner::Tick(Clock clock) {
  // Expiry goes first, so chance and schedule work on a board without the tiles that ended in this
  // tick.
  ExpireMultipliers(clock);
  for (const auto& config : _configs) {
    if (config->IsProbability()) TrySpawnProbability(*config, clock);
  }
  FireScheduled(clock);
}

// The board reports each removal back, which changes `_lifetimes`.
void MultiplierSpawner::ExpireMultipliers(Clock clock) {
  std::vector<OffsetCoord> expired;
  for (auto& [coord, lifetime] : _lifetimes) {
    if (lifetime.Tick(clock)) expired.push_back(coord);
  }
  for (const OffsetCoord coord : expired) {
    _lifetimes.erase(coord);
    _field.RemoveMultiplier(coord);
  }
}

void MultiplierSpawner::TrySpawnProbability(const MultiplierConfig& config, Clock clock) {
  for (const auto& entry : config.ProbabilityEntries) {
    const bool isPerSecond = entry.TriggerType == ProbabilityTriggerType::PerSecond;
    if (isPerSecond != (clock == Clock::Seconds)) continue;
    const float chance = isPerSecond ? entry.ChancePerSecond : entry.ChancePerTurn;
    // The cap is checked anew for each entry, as an earlier one may just have placed a tile.
    if (chance <= 0 || !RollChance(chance) || !CanPlaceMore(config)) continue;
    if (const auto tile = PickTile(_field.GetAvailableCoordsForMultiplier())) {
      _field.PlaceMultiplier(*tile, entry.MultiplierValue, entry.IsMultiUse);
    }
  }
}

// A scheduled tile ignores the cap, and has one try.
void MultiplierSpawner::FireScheduled(Clock clock) {
  // Takes the whole list out and puts back the tiles still waiting, in their order. With delays of
  // 1 and 3, the first tick fires one tile and returns the other with 2 left.
  for (ScheduledTile& tile : std::exchange(_scheduledCountdowns, {})) {
    if (tile.Delay.Tick(clock)) {
      _field.PlaceMultiplier(tile.Entry.TargetCell, tile.Entry.MultiplierValue, tile.Entry.IsMultiUse);
    } else {
      _scheduledCountdowns.push_back(tile);
    }
  }
}

bool MultiplierSpawner::CanPlaceMore(const MultiplierConfig& config) const {
  const int cap = RoundToInt(config.MaxCellsPercent * static_cast<float>(_model.TotalFieldSize()));
  // All records compare against the same field-wide count. A board of 37 tiles at 0.2 gives 7.4,
  // so a cap of 7; a board of 2 gives 0.4, which is raised to 1 so that a tile can still appear.
  return _field.ActiveMultiplierCount() < std::max(cap, 1);
}

}  // namespace hexfold::mechanics
