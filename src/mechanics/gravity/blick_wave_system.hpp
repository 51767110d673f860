#pragma once

#include <memory>
#include <vector>

#include "board/field/field_component.hpp"
#include "engine/scene/template.hpp"
#include "mechanics/gravity/blick_wave_tile.hpp"
#include "mechanics/levels/level_manager.hpp"

namespace hexfold::mechanics {

struct BlickWaveConfig : Asset {
  // Seconds from one wave to the next.
  float IntervalMin = 5;
  float IntervalMax = 15;
  // Board units a second.
  float WaveSpeed = 600;
  // The sweep over one tile. It rests at `OffsetFrom`.
  float PassDuration = 0.5F;
  float OffsetFrom = -1;
  float OffsetTo = 1;
  Ease PassEase = Ease::Linear;
  // How far a cell swells as the glint passes; 1 for not at all.
  float TilePulseScale = 1.15F;

  HEXFOLD_FIELDS(BlickWaveConfig, IntervalMin, IntervalMax, WaveSpeed, PassDuration, OffsetFrom, OffsetTo, PassEase,
                 TilePulseScale)
};

// Every few seconds of a round with gravity, sends a glint over the board the way that the cells will slide.
class BlickWaveSystem final : public Object {
 public:
  // There are no waves without the template, whose root carries a `BlickWaveTile`, or without the settings.
  BlickWaveSystem(IEventManager& events, const ILevelManager& levels, const board::FieldComponent& field,
                  TemplatePtr prefab, std::shared_ptr<const BlickWaveConfig> config, board::RoundLifetime& round);

 private:
  struct Glint {
    OffsetCoord Coord;
    // Seconds until a wave gets here.
    float Delay;
    Ref<BlickWaveTile> Tile;
  };

  void OnPrepareField();
  void OnGameStart();
  void OnPause() { _isPaused = true; }
  void OnResume() { _isPaused = false; }
  void Cleanup();

  void BuildTiles();
  Task<> RunWavesAsync();
  void TriggerWave();
  Task<> PulseFieldTileAsync(OffsetCoord coord, float delay);

  const ILevelManager& _levels;
  const board::FieldComponent& _field;
  TemplatePtr _prefab;
  std::shared_ptr<const BlickWaveConfig> _config;

  std::shared_ptr<const GravityConfig> _gravity;
  std::vector<Glint> _glints;
  CancellationSource _waves;
  bool _isPaused = false;
};

}  // namespace hexfold::mechanics
