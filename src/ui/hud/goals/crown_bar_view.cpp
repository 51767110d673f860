/*
 * Turns score pops into bursts and coins, and lets the bar's number grow as they land.
 * `OnScorePop` counts a pop as in flight, `LaunchCoin` and `FlyCoin` carry it, and `OnCoinArrived`
 * adds its points to `_displayed`. `UpdateValues` stores the real score in `_committed`, which is
 * shown once nothing is in flight, or by `SettleLater` when the wait runs out.
 */
#include "ui/hud/goals/crown_bar_view.hpp"

#include "board/field/field_component.hpp"
#include "engine/scene/world.hpp"
#include "engine/tasks/waits.hpp"
#include "foundation/scopes/injection.hpp"
#include "ui/hud/coins/coin_flight.hpp"
#include "ui/hud/coins/merge_burst_view.hpp"

namespace hexfold::ui {

namespace {

constexpr float kSettleMarginSeconds = 0.5F;
constexpr float kSmallestCoinSize = 0.0001F;

}  // namespace

void CrownBarView::OnCreated() {
  if (!_pulseRoot) _pulseRoot = &GetNode();
  if (!_coinFlightLayer) _coinFlightLayer = &GetNode();
  // Taken before any pulse runs, since each pulse scales from this value and ends on it.
  _pulseBase = _pulseRoot->Scale();
  if (!_config) return;
  if (_config->MergeBurstTemplate) _burstPool.emplace(_config->MergeBurstTemplate, *_coinFlightLayer);
  if (_config->FlyingCoinTemplate) _coinPool.emplace(_config->FlyingCoinTemplate, *_coinFlightLayer);
}

void CrownBarView::OnStarted() {
  InjectFromApplication(GetNode());
  _field = World::Current().Find<board::FieldComponent>();
}

void CrownBarView::Construct(IEventManager& events) {
  events.AddEventListeners(CustomEventType::ScorePop, this, &CrownBarView::OnScorePop);
}

void CrownBarView::Setup(SpritePtr /*icon*/, GoalType goalType, int current, int target) {
  SetType(goalType);
  _displayed = _committed = current;
  _inFlight = 0;
  _target = target;
  _completed = false;
  // The base version only draws, while `ShowDisplayed` would also play the completion for a bar
  // that starts at its target.
  GoalBarView::UpdateValues(current, target);

  // `Setup` can run again for a later goal, but the pools are filled only once.
  if (std::exchange(_prewarmed, true)) return;
  if (_burstPool) _burstPool->Prewarm(_config->BurstPrewarm);
  if (_coinPool) _coinPool->Prewarm(_config->CoinPrewarm);
}

void CrownBarView::UpdateValues(int current, int target) {
  _committed = current;
  _target = target;
  if (_inFlight > 0) {
    // `OnCoinArrived` cancels this wait when the last coin lands.
    StartRoutine(SettleLater()).CancelWith(_settleTimer.Renew()).Forget();
  } else {
    _displayed = current;
    ShowDisplayed();
  }
}

void CrownBarView::OnScorePop(const ScorePopEvent& pop) {
  // Counted before the coin leaves, so a score committed while the burst still plays is held back
  // too.
  ++_inFlight;
  const Vec2 source =
      _field ? BoardToLayerWorld(_field->GetNode(), *_coinFlightLayer, _field->CoordToWorldPosition(pop.Coord))
             : TargetPosition();
  if (_burstPool) {
    Node& burst = _burstPool->Get();
    burst.SetWorldPosition(source);
    StartRoutine(ReturnBurstLater(&burst)).Forget();
    if (auto* view = burst.Find<MergeBurstView>()) {
      view->Play(pop.Amount, [this, amount = pop.Amount](Vec2 from) { LaunchCoin(from, amount); });
      // The burst's clip launches the coin, so the direct launch below must not run as well.
      return;
    }
  }
  LaunchCoin(source, pop.Amount);
}

Task<> CrownBarView::ReturnBurstLater(Ref<Node> burst) {
  if (_config->MergeBurstLifetime > 0) co_await Delay(_config->MergeBurstLifetime);
  if (_burstPool) _burstPool->Return(burst);
}

void CrownBarView::LaunchCoin(Vec2 from, int amount) {
  if (!_coinPool) {
    // With no coin to fly, the points land at once.
    OnCoinArrived(amount);
    return;
  }
  Node& coin = _coinPool->Get();
  // A pooled coin still has the scale its last flight ended with.
  coin.SetScale(_config->FlyingCoinTemplate->Prototype().Scale());
  coin.SetWorldPosition(from);
  StartRoutine(FlyCoin(&coin, from, amount)).Forget();
}

Task<> CrownBarView::FlyCoin(Ref<Node> coin, Vec2 from, int amount) {
  const Vec2 target = TargetPosition();
  const Vec2 bowTowards =
      _field ? BoardToLayerWorld(_field->GetNode(), *_coinFlightLayer, _field->FieldCenterWorld()) : target;

  const auto resize = [this, coin, start = coin->Scale(), end = ArrivalScale(*coin)](float t) {
    coin->SetScale(Lerp(start, end, _config->FlightEase.Evaluate(t)));
  };
  // Uses the same duration as the flight, so the coin reaches its final size as it lands.
  const TweenHandle resizing = Tween(CoinFlight::Duration(*_config, glm::distance(from, target)), resize)
                                   .BoundTo(*coin)
                                   .BoundTo(RunningToken())
                                   .Play();
  co_await CoinFlight::Resolve(_config->Flight)
      .Fly(coin, from, target, *_config, bowTowards)
      .CancelWith(RunningToken());
  // Must come before `Return`, or the tween could go on resizing a coin that is already in use
  // again.
  resizing.Cancel();

  // `Return` skips a coin that was destroyed on the way, but its points still count.
  if (_coinPool) _coinPool->Return(coin);
  OnCoinArrived(amount);
}

// The scale at which the coin is as large on the screen as its target.
Vec2 CrownBarView::ArrivalScale(const Node& coin) const {
  Vec2 scale = coin.Scale();
  if (!_coinTarget) return scale;
  const Vec2 size = coin.WorldRect().Size();
  const Vec2 wanted = _coinTarget->WorldRect().Size();
  for (const int axis : {0, 1}) {
    // A coin 40 wide at scale 1 and a target 20 wide give 0.5. An axis with almost no size keeps
    // its scale, which avoids dividing by zero.
    if (size[axis] > kSmallestCoinSize) scale[axis] *= wanted[axis] / size[axis];
  }
  return scale;
}

Vec2 CrownBarView::TargetPosition() const { return (_coinTarget ? *_coinTarget : GetNode()).WorldPosition(); }

void CrownBarView::OnCoinArrived(int amount) {
  _displayed = SaturatingAdd(_displayed, amount);
  // The floor matters when a coin lands after `SettleLater` has set the count to 0.
  _inFlight = std::max(0, _inFlight - 1);
  if (_inFlight == 0) {
    // From 50, coins of 10 and 20 show 60 and then 80. If 85 is committed by then, the last
    // landing lifts the number to 85; it is never lowered here.
    _displayed = std::max(_displayed, _committed);
    _settleTimer.Cancel();
  }
  PlayReceivePulse();
  ShowDisplayed();
}

Task<> CrownBarView::SettleLater() {
  // Covers the burst and the slowest flight in either way of timing. With the default config that
  // is 1 + 3 seconds, and 4.5 with the margin.
  const float longestTrip =
      _config ? _config->MergeBurstLifetime + std::max(_config->FlightDuration, CoinFlight::kLongestSeconds) : 0;
  co_await Delay(longestTrip + kSettleMarginSeconds);
  _inFlight = 0;
  _displayed = std::max(_displayed, _committed);
  ShowDisplayed();
}

void CrownBarView::ShowDisplayed() {
  GoalBarView::UpdateValues(_displayed, _target);
  // `_completed` lets the animation play once for each `Setup`. A target of 0 or less never
  // completes.
  if (_completed || _target <= 0 || _displayed < _target) return;
  _completed = true;
  PlayCompleted();
}

void CrownBarView::PlayReceivePulse() {
  static const ScoreCoinConfig kDefaults;
  const ScoreCoinConfig& config = _config ? *_config : kDefaults;
  const auto swell = [root = _pulseRoot, base = _pulseBase, amplitude = config.PulseScale](float t) {
    // The sine peaks halfway, at 1.2 times the base for a `PulseScale` of 0.2. The end sets the
    // base itself, so no rounding error stays behind.
    root->SetScale(t < 1 ? base * (1 + std::sin(t * kPi) * amplitude) : base);
  };
  // Only one pulse may drive the scale at a time.
  _pulse.Cancel();
  _pulse = Tween(config.PulseDuration, swell).BoundTo(*_pulseRoot).Play();
}

void CrownBarView::PlayCompleted() {
  if (_completedAnimator) _completedAnimator->SetTrigger(_completedTrigger);
}

}  // namespace hexfold::ui
