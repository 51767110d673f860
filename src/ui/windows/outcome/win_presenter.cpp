/*
 * Runs the steps after a won level: celebration, window, decision, then a change of state. The
 * window only reports a decision on the bus; closing it, granting the advert's energy and choosing
 * the state happen here. The rewards arrive in a separate event and are kept in `_granted` until
 * `DescribeWin` reads them, after the celebration, so they may come slightly later than
 * `LevelComplete`.
 */
#include "ui/windows/outcome/win_presenter.hpp"

#include "engine/tasks/waits.hpp"
#include "ui/windows/outcome/win_window.hpp"

namespace hexfold::ui {

WinWindowPresenter::WinWindowPresenter(IEventManager& events, meta::IWindowManager& windows,
                                       const board::RoundLifetime& round, IStateMachine& states,
                                       const board::GeneralConfig& config, const mechanics::IScoreService& score,
                                       const meta::IEnergyService& energy, const meta::EnergyCostConfig& costs,
                                       meta::IRewardService& rewards)
    : RoundPresenter(events, windows, round),
      _states(states),
      _config(config),
      _score(score),
      _energy(energy),
      _costs(costs),
      _rewards(rewards) {
  events.AddEventListeners(CustomEventType::Start, this, &WinWindowPresenter::OnStart);
  events.AddEventListeners(CustomEventType::LevelComplete, this, &WinWindowPresenter::OnLevelComplete);
  events.AddEventListeners(CustomEventType::RoundRewardGranted, this, &WinWindowPresenter::OnRoundRewardGranted);
}

Task<> WinWindowPresenter::RunWinFlowAsync() {
  co_await CancelWith(_round.Token());
  co_await CelebrateAsync();

  // The window's buttons take taps only once its show has ended, and the show below returns at that moment. Listening
  // first all the same leaves no gap in which a decision could go unheard.
  const Task<CustomEventType> pending = WaitForDecisionAsync();
  co_await ShowForRoundAsync(meta::WindowType::Win, DescribeWin(), meta::WindowAnimationType::Fade);
  const CustomEventType decision = co_await pending;
  // The check keeps `CloseCurrentAsync` from closing some other window that has become current in
  // the meantime.
  if (_windows.IsCurrent(meta::WindowType::Win)) co_await _windows.CloseCurrentAsync();

  if (decision == CustomEventType::WinWindowClosed) {
    co_await _states.ChangeState<MainState>();
    co_return;
  }
  // The next round takes its price as usual, so the advert's reward is that price in advance.
  if (decision == CustomEventType::WinNextLevelByAdRequested)
    _rewards.Grant(RewardEntry::Energy(_costs.EnergyPerRound));
  // Both next-level decisions end here. With a price of 5, the advert adds 5 energy first, while
  // the plain request adds nothing.
  co_await _states.ChangeState<CoreState>();
}

Task<> WinWindowPresenter::CelebrateAsync() {
  co_await CancelWith(_round.Token());
  // Held in a local variable so that the transition lasts through both waits and ends with this
  // task.
  const auto transition = _windows.BeginTransition();
  co_await EndOfFrame();
  // Unscaled time keeps the celebration's length the same when the game's time is slowed or
  // stopped. Zero or less leaves only the end-of-frame wait.
  if (_config.WinCelebrationDuration > 0) co_await Delay(_config.WinCelebrationDuration, TimeKind::Unscaled);
}

Task<CustomEventType> WinWindowPresenter::WaitForDecisionAsync() {
  using enum CustomEventType;
  co_await CancelWith(_round.Token());
  CompletionSource<CustomEventType> decision;
  // Declared after `decision` and so destroyed before it, because the handlers hold a reference to
  // it. The subscriptions live in this coroutine's frame and last until a decision arrives or the
  // task ends early.
  std::vector<Subscription> subscriptions;
  for (const CustomEventType kind : {WinWindowClosed, WinNextLevelRequested, WinNextLevelByAdRequested}) {
    subscriptions.push_back(_events.Subscribe(kind, [&decision, kind] { decision.SetResult(kind); }));
  }
  co_return co_await decision.GetTask();
}

meta::WindowDataPtr WinWindowPresenter::DescribeWin() const {
  auto win = std::make_shared<WinWindowData>();
  win->Score = _score.CurrentScore();
  win->Rewards = _granted.Rewards;
  win->IsSuperPrize = _granted.IsSuperPrize;
  win->NextLevelPrice = _costs.EnergyPerRound;
  // Compares the energy held at this moment, after the celebration, with the price of one round.
  win->CanAffordNextLevel = _energy.HasEnough(_costs.EnergyPerRound);
  return win;
}

}  // namespace hexfold::ui
