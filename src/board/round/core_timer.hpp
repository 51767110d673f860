#pragma once

#include "board/contracts/round_rules.hpp"
#include "engine/scene/component.hpp"
#include "foundation/events/event_manager.hpp"

namespace hexfold::inline engine {
class Label;
}
namespace hexfold::inline foundation {
struct RoundContinuedEvent;
struct RoundLostEvent;
}  // namespace hexfold::inline foundation

namespace hexfold::board {

// Counts a level's time limit down, and at 0 tells the round controller that the time is up: the controller decides
// the round once the board has played out what the player made before. Hidden on a level without a limit.
//
// Each stop is undone only by its own end: a pause by `Resume`, a loss by the end of its continue, and the end of
// the round by the next `Start`. The clock runs while nothing stops it and some time is left.
class CoreTimer final : public Component, public IComponent {
 public:
  void Construct(IEventManager& events, ILimitSource& levels, IRoundController& round);

  // Lets the clock run on after a loss. The continue calls this once it is over, its room made. Until then the player
  // may still be choosing the bonus's target, and the clock waits where the loss stopped it.
  void RestartAfterContinue() { _isLost = false; }

  ComponentType Type() const override { return ComponentType::Timer; }
  void ResetComponent() override;

  // None on a level without a time limit.
  std::optional<float> SecondsLeft() const { return _isTimed ? std::optional(_currentTime) : std::nullopt; }

 protected:
  void OnUpdate() override;

 private:
  bool IsRunning() const { return _isTimed && _currentTime > 0 && !_isPaused && !_isLost && !_isOver; }

  void OnGameStart();
  void Pause() { _isPaused = true; }
  void Resume() { _isPaused = false; }
  void StopTimer() { _isOver = true; }
  void OnRoundLost(const RoundLostEvent& /*loss*/) { _isLost = true; }
  void OnRoundContinued(const RoundContinuedEvent& continued);
  void UpdateDisplay();

  Ref<Label> _timerText;

  ILimitSource* _levels = nullptr;
  IRoundController* _round = nullptr;
  bool _isTimed = false;
  bool _isPaused = false;
  bool _isLost = false;
  bool _isOver = true;
  float _currentTime = 0;
  int _shownSeconds = -1;

  HEXFOLD_FIELDS(CoreTimer, _timerText)
};

}  // namespace hexfold::board
