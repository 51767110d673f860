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

// Counts a level's time limit down, and loses the round at 0. Hidden on a level without one.
class CoreTimer final : public Component, public IComponent {
 public:
  void Construct(IEventManager& events, ILimitSource& levels);

  ComponentType Type() const override { return ComponentType::Timer; }
  void ResetComponent() override;

  // None on a level without a time limit.
  std::optional<float> SecondsLeft() const { return _isTimed ? std::optional(_currentTime) : std::nullopt; }

 protected:
  void OnUpdate() override;

 private:
  enum class State { Stopped, Running, Paused };

  void OnGameStart();
  void Pause();
  void Resume();
  void StopTimer() { _state = State::Stopped; }
  void OnRoundLost(const RoundLostEvent& /*loss*/) { StopTimer(); }
  void OnRoundContinued(const RoundContinuedEvent& continued);
  void UpdateDisplay();

  Ref<Label> _timerText;

  IEventManager* _events = nullptr;
  ILimitSource* _levels = nullptr;
  bool _isTimed = false;
  State _state = State::Stopped;
  float _currentTime = 0;
  int _shownSeconds = -1;

  HEXFOLD_FIELDS(CoreTimer, _timerText)
};

}  // namespace hexfold::board
