/*
 * Lays a glint tile over each of the field's coordinates when a round with gravity starts, and
 * sweeps them in order of depth at random intervals. `OnPrepareField` has to come before
 * `OnGameStart`, as it fetches the gravity settings that the tiles are built from. The loop and
 * the waiting pulses hang on the token of `_waves`, so `Cleanup` stops them as well as destroying
 * the tiles.
 */
#include "mechanics/gravity/blick_wave_system.hpp"

#include <algorithm>

#include "board/cells/tile_view.hpp"
#include "engine/base/random.hpp"
#include "engine/tasks/waits.hpp"

namespace hexfold::mechanics {

namespace {

constexpr float kLeastWaveSpeed = 0.01F;
// Just above 1, so that a setting of 1 starts no pulse tasks at all.
constexpr float kLeastPulseScale = 1.0001F;
constexpr float kLeastSwellDuration = 0.01F;

}  // namespace

BlickWaveSystem::BlickWaveSystem(IEventManager& events, const ILevelManager& levels, const board::FieldComponent& field,
                                 TemplatePtr prefab, std::shared_ptr<const BlickWaveConfig> config,
                                 board::RoundLifetime& round)
    : _levels(levels), _field(field), _prefab(std::move(prefab)), _config(std::move(config)) {
  events.AddEventListeners(CustomEventType::PrepareField, this, &BlickWaveSystem::OnPrepareField);
  events.AddEventListeners(CustomEventType::Start, this, &BlickWaveSystem::OnGameStart);
  events.AddEventListeners(CustomEventType::GameOver, this, &BlickWaveSystem::Cleanup);
  events.AddEventListeners(CustomEventType::LevelComplete, this, &BlickWaveSystem::Cleanup);
  events.AddEventListeners(CustomEventType::Pause, this, &BlickWaveSystem::OnPause);
  events.AddEventListeners(CustomEventType::Resume, this, &BlickWaveSystem::OnResume);
  round.Ended.Add(this, &BlickWaveSystem::Cleanup);
}

void BlickWaveSystem::OnPrepareField() {
  _gravity = _levels.GetGravityConfig();
  Cleanup();
}

void BlickWaveSystem::OnGameStart() {
  _isPaused = false;
  // `_gravity` is null on a level without gravity, which then gets neither tiles nor a loop.
  if (!_prefab || !_config || !_gravity) return;
  BuildTiles();
  if (!_glints.empty()) RunWavesAsync().CancelWith(_waves.Token()).Forget();
}

void BlickWaveSystem::Cleanup() {
  // Stops the loop before its tiles go. The new token lets the next round start a loop of its own,
  // and calling this again with no glints left does no harm.
  _waves.Renew();
  for (const Glint& glint : _glints) {
    if (glint.Tile) glint.Tile->GetNode().Destroy();
  }
  _glints.clear();
}

// Tiles that the wave reaches together follow each other and get exactly the same delay, so they share a draw call.
void BlickWaveSystem::BuildTiles() {
  // Depth is the distance along the slope. Rounding gives tiles of one row across the slope the
  // same number in spite of float error, and the stable sort leaves them in the field's order.
  const Vec2 downhill = GravityVector(_gravity->Direction);
  const auto depthOf = [downhill](OffsetCoord coord) {
    return std::round(glm::dot(board::BoardModel::OffsetToWorld(coord), downhill));
  };
  std::vector<OffsetCoord> coords = _field.Arrows().GetAllFieldCoords();
  std::ranges::stable_sort(coords, {}, depthOf);

  for (const OffsetCoord coord : coords) {
    Node& node = _prefab->Instantiate(&_field.EffectLayer());
    node.SetPosition(board::BoardModel::OffsetToWorld(coord));
    // Turns the node's up axis, along which the band travels, to point downhill. Direction 0 lies
    // 30 degrees below the right, so the node turns by -120 degrees, from 90 to -30.
    node.SetRotation(-(90 + GravityDegrees(_gravity->Direction)));
    const Ref<BlickWaveTile> tile = node.Find<BlickWaveTile>();
    tile->SetIdle(_config->OffsetFrom);
    // Counted from the highest tile, which starts at once. A tile 300 units further down gets 0.5
    // seconds at a speed of 600. The lower limit on the speed prevents a division by zero.
    const float delay = (depthOf(coord) - depthOf(coords.front())) / std::max(_config->WaveSpeed, kLeastWaveSpeed);
    _glints.push_back({coord, delay, tile});
  }
}

Task<> BlickWaveSystem::RunWavesAsync() {
  while (true) {
    co_await Delay(CosmeticRandom().Range(_config->IntervalMin, _config->IntervalMax));
    // A wave that falls due during a pause is dropped, not postponed: the next one comes after
    // another full interval.
    if (!_isPaused) TriggerWave();
  }
}

void BlickWaveSystem::TriggerWave() {
  for (const auto& [coord, delay, tile] : _glints) {
    if (!tile) continue;
    tile->Play(delay, _config->OffsetFrom, _config->OffsetTo, _config->PassDuration, _config->PassEase);
    if (_config->TilePulseScale > kLeastPulseScale) PulseFieldTileAsync(coord, delay).Forget();
  }
}

Task<> BlickWaveSystem::PulseFieldTileAsync(OffsetCoord coord, float delay) {
  if (delay > 0) co_await Delay(delay, _waves.Token());
  // Looked up after the delay, since the board may have changed meanwhile. The cell that swells is
  // the one that lies there when the glint arrives.
  board::TileView* cell = board::TileView::Of(_field.Model().CellAt(coord));
  // A cell that is dropping, popping up or jumping goes on with that.
  if (cell == nullptr || cell->Entity().Scale() != Vec2{1}) co_return;
  // Half of the pass to swell and half to shrink back: a pass of 0.5 seconds gives 0.25 each way,
  // so the cell is back at its size as the glint leaves.
  const float swellDuration = std::max(kLeastSwellDuration, _config->PassDuration / 2);
  Tween::Scale(cell->Entity(), Vec2{1}, Vec2{_config->TilePulseScale}, swellDuration)
      .WithEase(Ease::OutQuad)
      .WithLoops(2, LoopMode::Yoyo)
      .BoundTo(cell->BeginScaling())
      .Play();
}

}  // namespace hexfold::mechanics
