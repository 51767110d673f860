/*
 * Turns the level's conveyor rings between the player's moves. The round's start copies the rings
 * and shows them; later the end of a chain takes one owed turn and starts a tick, which waits for
 * a still board, plays the cue, waits again and rotates the rings. The handlers and the tick share
 * `_isRunning`, which the tick reads again after its waits, because the round can end during them.
 */
#include "mechanics/conveyors/conveyor_system.hpp"

#include "engine/tasks/waits.hpp"
#include "mechanics/round/system_pass.hpp"

namespace hexfold::mechanics {

ConveyorSystem::ConveyorSystem(IEventManager& events, const ILevelManager& levels,
                               const board::GeneralConfig& generalConfig,
                               const board::ConveyorAnimationConfig& animConfig, board::IFieldConveyorLayer& field,
                               board::SettleState& settle, ConveyorTrailView& view, board::RoundLifetime& round)
    : _levels(levels),
      _generalConfig(generalConfig),
      _animConfig(animConfig),
      _field(field),
      _settle(settle),
      _view(view),
      _round(round) {
  events.AddEventListeners(CustomEventType::Start, this, &ConveyorSystem::OnGameStart);
  events.AddEventListeners(CustomEventType::MovePerformed, this, &ConveyorSystem::OnPlayerMoved);
  events.AddEventListeners(CustomEventType::ChainComplete, this, &ConveyorSystem::OnTurnEnd);
  events.AddEventListeners(CustomEventType::GameOver, this, &ConveyorSystem::OnGameEnd);
  events.AddEventListeners(CustomEventType::LevelComplete, this, &ConveyorSystem::OnGameEnd);
  events.AddEventListeners(CustomEventType::Pause, this, &ConveyorSystem::OnPause);
  events.AddEventListeners(CustomEventType::Resume, this, &ConveyorSystem::OnResume);
  round.Ended.Add(this, &ConveyorSystem::OnGameEnd);
}

void ConveyorSystem::OnGameStart() {
  _isRunning = true;
  _turnsOwed = 0;
  _rings.clear();
  _view.ClearVisuals();
  _view.ClearTrails();
  for (const auto& config : _levels.GetConveyors()) {
    // A single cell has nowhere to go. This also keeps empty rings from `BuildStaticArrows`, where
    // the unsigned `size() - 1` would wrap around.
    if (config->Cells.size() < 2) continue;
    // The sign is the step through the list: 1 moves a cell to the next entry, -1 to the one
    // before.
    Ring ring{{}, config->Rotation == ConveyorRotation::Clockwise ? 1 : -1, config->IsLooped};
    for (const ConveyorCellEntry& entry : config->Cells) ring.Tiles.push_back(entry.Coord);
    if constexpr (UseMovingTrail) {
      _view.StartTrail(ring.Tiles, ring.Direction, _animConfig);
    } else {
      BuildStaticArrows(ring);
    }
    _rings.push_back(std::move(ring));
  }
}

void ConveyorSystem::OnTurnEnd() {
  // A chain that ends with no turn owed moves nothing, and one that does takes a single turn,
  // however many are owed.
  if (!_isRunning || _rings.empty() || _turnsOwed == 0) return;
  --_turnsOwed;
  RunTickAsync().Forget("[ConveyorSystem] RunTickAsync failed: {0}");
}

void ConveyorSystem::OnGameEnd() {
  _isRunning = false;
  _view.ClearTrails();
}

void ConveyorSystem::BuildStaticArrows(const Ring& ring) {
  const std::vector<OffsetCoord>& tiles = ring.Tiles;
  int index = 0;
  for (std::size_t i = 0; i < tiles.size() - (ring.IsLooped ? 0 : 1); ++i) {
    // The modulo closes the ring: for the last of four tiles, (3 + 1) % 4 is 0, so its arrow
    // points at the first.
    const CubeCoord step = tiles[(i + 1) % tiles.size()].ToCubeEvenQ() - tiles[i].ToCubeEvenQ();
    // A step without a direction index keeps the arrow of the tile before; the first tile falls
    // back to 0.
    if (const int direction = CubeCoord::GetDirectionIndex(step); direction >= 0) index = direction;
    _view.PlaceVisual(tiles[i], index);
  }
}

Task<> ConveyorSystem::RunTickAsync() {
  co_await CancelWith(_round.Token());
  // A local of the coroutine, so it is held through all the waits and let go on every way out.
  const SystemPass pass(_settle);
  // Until the cells slide, a move made meanwhile lands first, as a move made before the turn; one made while they slide
  // lands after it.
  if (!co_await SettleAsync()) co_return;
  if (_generalConfig.PostResolveDelay > 0) co_await Delay(_generalConfig.PostResolveDelay);
  if (!_isRunning) co_return;

  // The cue covers the lead-in and the slide: 0.2 and 0.3 seconds would make 0.5.
  _view.PlayCue(_animConfig.CueLeadInSeconds + _animConfig.SlideDuration);
  if (_animConfig.CueLeadInSeconds > 0) co_await Delay(_animConfig.CueLeadInSeconds);
  // The player has had time for another move, or to end the round.
  if (!co_await SettleAsync() || !_isRunning) co_return;

  // Nothing is awaited from the last check to the end of the loop, so the tick does not pause
  // between rings. Each ring is checked right after its own rotation, before the next one turns.
  for (const Ring& ring : _rings) {
    _field.RotateConveyorRing(ring.Tiles, ring.Direction, _animConfig);
    _field.CheckConveyorCells(ring.Tiles);
  }
}

// False makes the tick give up. Its turn has already been taken off `_turnsOwed` and is not given
// back.
Task<bool> ConveyorSystem::SettleAsync() {
  return WaitForStillBoardAsync(&_settle, _round.Token(),
                                "[ConveyorSystem] IsSettled timeout — aborting conveyor tick.");
}

}  // namespace hexfold::mechanics
