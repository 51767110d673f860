#pragma once

#include <map>
#include <vector>

#include "board/contracts/modifier_layers.hpp"
#include "board/model/board_model.hpp"
#include "mechanics/levels/level_manager.hpp"
#include "mechanics/round/round_spawner.hpp"

namespace hexfold::mechanics {

// Decides where and when multiplier tiles appear, and when they expire. It has two clocks: turns, which are the moves
// that merge nothing, and seconds, which also pass while a window is open.
class MultiplierSpawner final : public RoundSpawner, public board::IMultiplierLifetimes {
 public:
  MultiplierSpawner(IEventManager& events, const ILevelManager& levels, board::IFieldMultiplierLayer& field,
                    const board::BoardModel& model, board::RoundLifetime& round);

  void OnMultiplierRemovedFromField(OffsetCoord coord) override { _lifetimes.erase(coord); }

 private:
  enum class Clock { Turns, Seconds };

  struct Countdown {
    // Returns whether it has run out. A negative count never does.
    bool Tick(Clock clock);

    Clock RunsOn = Clock::Turns;
    double Left = -1;
  };

  struct ScheduledTile {
    ScheduledMultiplierEntry Entry;
    Countdown Delay;
  };

  static Countdown LifetimeOf(const PresetMultiplierEntry& entry);
  static Countdown DelayOf(const ScheduledMultiplierEntry& entry);

  void OnGameStart();
  void OnTurn();
  bool NeedsSecondLoop() const;
  Task<> RunSecondLoop();

  void Tick(Clock clock);
  void ExpireMultipliers(Clock clock);
  void TrySpawnProbability(const MultiplierConfig& config, Clock clock);
  void FireScheduled(Clock clock);
  bool CanPlaceMore(const MultiplierConfig& config) const;

  const ILevelManager& _levels;
  board::IFieldMultiplierLayer& _field;
  const board::BoardModel& _model;

  AssetList<MultiplierConfig> _configs;
  // Of the preset tiles that are still on the board. No other tile expires.
  std::map<OffsetCoord, Countdown> _lifetimes;
  std::vector<ScheduledTile> _scheduledCountdowns;
};

}  // namespace hexfold::mechanics
