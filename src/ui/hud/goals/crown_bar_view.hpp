#pragma once

#include <optional>

#include "engine/motion/animator.hpp"
#include "engine/motion/tween.hpp"
#include "foundation/events/event_manager.hpp"
#include "foundation/events/round_events.hpp"
#include "ui/hud/coins/score_coin_config.hpp"
#include "ui/hud/coins/score_coin_pool.hpp"
#include "ui/hud/goals/goal_bar_view.hpp"

namespace hexfold::board {
class FieldComponent;
}

namespace hexfold::ui {

// The bar of the score goal. Each scoring cell sends it a coin, and its number grows as the coins land: while any is
// on its way, the committed score waits behind it. A timer lets the bar catch up should a coin be lost.
class CrownBarView : public GoalBarView {
 public:
  void Construct(IEventManager& events);

  // The crown belongs to the template, so the icon is not used.
  void Setup(SpritePtr icon, GoalType goalType, int current, int target) override;
  void UpdateValues(int current, int target) override;

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  void OnScorePop(const ScorePopEvent& pop);
  Task<> ReturnBurstLater(Ref<Node> burst);
  void LaunchCoin(Vec2 from, int amount);
  Task<> FlyCoin(Ref<Node> coin, Vec2 from, int amount);
  Vec2 ArrivalScale(const Node& coin) const;
  Vec2 TargetPosition() const;
  void OnCoinArrived(int amount);
  Task<> SettleLater();
  void ShowDisplayed();
  void PlayReceivePulse();
  void PlayCompleted();

  Ref<Node> _coinTarget;
  Ref<Node> _pulseRoot;
  Ref<Node> _coinFlightLayer;
  std::shared_ptr<ScoreCoinConfig> _config;
  Ref<Animator> _completedAnimator;
  std::string _completedTrigger = "Complete";

  Ref<board::FieldComponent> _field;
  int _displayed = 0;
  int _committed = 0;
  // Pops whose coins have not landed, launched or not.
  int _inFlight = 0;
  int _target = 0;
  bool _completed = false;
  CancellationSource _settleTimer;
  Vec2 _pulseBase{1};
  TweenHandle _pulse;
  std::optional<ScoreCoinPool> _burstPool;
  std::optional<ScoreCoinPool> _coinPool;
  bool _prewarmed = false;

  HEXFOLD_DERIVED_FIELDS(CrownBarView, GoalBarView, _coinTarget, _pulseRoot, _coinFlightLayer, _config,
                         _completedAnimator, _completedTrigger)
};

}  // namespace hexfold::ui
